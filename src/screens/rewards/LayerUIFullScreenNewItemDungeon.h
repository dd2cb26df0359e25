#pragma once

#include "screens/framework/Rewards.h"
#include "screens/rewards/BoxBreakingScreen.h"
#include "toolkit/media/BRVNodeSpine.h"

/// The special box at the top of a cave: a part of a cave skin, or gems once they are all owned. The box is the one
/// that stood on the summit, and the cave calls the three `prepare` steps in turn as it flies it in.
class LayerUIFullScreenNewItemDungeon : public BoxBreakingScreen {
public:
    LayerUIFullScreenNewItemDungeon() : BoxBreakingScreen(Origin::Cave) {}

    /// Covers the cave with a clear page.
    void prepareScreen();
    /// Dims the page and decides the prize.
    void prepare() override;
    /// The box has arrived, as a child of this screen.
    void prepareAnimation(brv::BRVNodeSpine* box) { _box = box->getSpine(); }

    /// Puts the new part on, unless the player has been to the customize screen. Saving is left to the owner.
    void buttonPressPlay() override;
    void buttonPressCustomize() override;

    void setOnGainGems(GemsCallback function) { _on_gain_gems = std::move(function); }
    GemsCallback getOnGainGems() const { return _on_gain_gems; }

private:
    void askForTaps() override;
    void onPrizeAnnounced(engine::Vec2 title) override;

    bool _equip_on_play = true;
    GemsCallback _on_gain_gems;
};
