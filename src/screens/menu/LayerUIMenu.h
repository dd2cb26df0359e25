#pragma once

#include "toolkit/widgets/BRVNodeLayer.h"

class LayerUIMenuDelegate {
public:
    virtual void onMenuShowQuests() = 0;
    virtual void onMenuShowProgress() = 0;
    virtual void onMenuShowCustomize() = 0;
    virtual void onMenuShowGift(bool firstChest) = 0;
    virtual void onMenuShowDungeons() = 0;
    virtual void onMenuShowShop() = 0;

protected:
    ~LayerUIMenuDelegate() = default;
};

/// The logo and the six buttons that lie over a mountain until the first tap. A tap beside the buttons goes through
/// to the climb.
class LayerUIMenu : public brv::BRVNodeLayer {
public:
    void prepare(int metersLeft);
    /// Keeps the gift button in step with the daily chest.
    void update(float seconds) override;

    void buttonPressQuests();
    void buttonPressProgress();
    void buttonPressShop();
    void buttonPressCustom();
    void buttonPressGift();
    void buttonPressDungeons();

    void setDelegate(LayerUIMenuDelegate* delegate) { _delegate = delegate; }
    LayerUIMenuDelegate* getDelegate() const { return _delegate; }

private:
    enum class Side { Left, Right };

    void addButtons();
    brv::BRVNodeButton* addMenuButton(const std::string& picture, Side side, int row, void (LayerUIMenu::*press)());
    void addTapPrompt();
    void addMetersSign(int metersLeft);
    void showGiftOffline();
    void showGiftReady();
    void showGiftCountdown(std::int64_t secondsLeft);
    void removeGiftCountdown();

    brv::BRVNodeButton* _quests = nullptr;
    brv::BRVNodeButton* _gift = nullptr;
    brv::BRVNodeButton* _dungeons = nullptr;
    engine::Label* _gift_label = nullptr;
    LayerUIMenuDelegate* _delegate = nullptr;
};
