#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "toolkit/widgets/BRVNodeLayer.h"

/// The chest that floats up at a summit and opens for a video. The screen reports exactly one outcome, watched or
/// cancelled, and removes itself.
class LayerUIFullscreenMountainBox : public brv::BRVNodeLayer {
public:
    void show();

    int getReward() const { return _reward; }
    /// Where the gems fly from, in world space.
    engine::Vec2 getGemPosition() const;

    // Only the first press of either counts.
    void buttonPressWatchAd();
    void buttonPressCancel();

    /// Runs when the opened chest has gone.
    void setOnWatchAdCallback(engine::Callback<> function) { _on_ad_watched = std::move(function); }
    engine::Callback<> getOnWatchAdCallback() const { return _on_ad_watched; }
    /// Runs when the chest has dropped: declined, or without a rewarded video.
    void setOnCancelCallback(engine::Callback<> function) { _on_cancel = std::move(function); }
    engine::Callback<> getOnCancelCallback() const { return _on_cancel; }
    /// Runs as the chest opens: the moment to book `getReward`.
    void setOnSendGems(engine::Callback<> function) { _send_gems = std::move(function); }
    engine::Callback<> getOnSendGems() const { return _send_gems; }

private:
    void selectChest();
    void addChest();
    void addVideoButton();
    void addNoThanks();

    void adComplete();
    void adFailed();
    void dropChest();
    void showLootAndDissapear();
    void hide();

    void leaveIdle(const std::string& motion, float mixSeconds);
    void withdrawOffer();
    engine::Vec2 belowScreen() const;

    int _reward = 0;
    bool _used = false;
    std::string _chest_color;
    engine::SkeletonNode* _chest = nullptr;
    engine::Node* _video_button = nullptr;
    engine::Node* _no_thanks = nullptr;
    engine::Callback<> _on_ad_watched;
    engine::Callback<> _on_cancel;
    engine::Callback<> _send_gems;
};
