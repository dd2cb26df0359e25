#pragma once

#include "engine/scene/Weak.h"
#include "engine/skeleton/SkeletonNode.h"
#include "toolkit/widgets/BRVNodeLayer.h"

/// The offer to go on after a fall, for free or for a video. It reports exactly one outcome and removes itself.
class LayerGameplayRevive : public brv::BRVNodeLayer {
public:
    /// `number` is 1 for the first offer of a run.
    void show(int number);
    /// Declines the offer, unless the revive has been granted already.
    void hide();

    void buttonPressGetIt(brv::BRVNodeButton* button = nullptr);
    void buttonPressNo(brv::BRVNodeButton* button = nullptr);

    void adComplete();
    void adFailed() { hide(); }

    void setOnCancelCallback(engine::Callback<> function) { on_cancel = std::move(function); }
    engine::Callback<> getOnCancelCallback() const { return on_cancel; }
    void setOnReviveCallback(engine::Callback<> function) { on_revive = std::move(function); }
    engine::Callback<> getOnReviveCallback() const { return on_revive; }

private:
    void addReviveButton();
    void startCountdown(bool lastChance);
    void addCircle();
    void addTimer();
    void addFigure(const std::string& name);
    void allowDeclining();
    void finishRevive();

    bool _free = false;
    bool _pressed = false;
    bool _decided = false;

    engine::Label* _title = nullptr;
    engine::Label* _declineLabel = nullptr;
    engine::Sprite* _timer = nullptr;
    engine::Sprite* _circle = nullptr;
    engine::SkeletonNode* _figure = nullptr;
    engine::Weak<brv::BRVNodeButton> _reviveButton;

    engine::Callback<> on_cancel;
    engine::Callback<> on_revive;
};
