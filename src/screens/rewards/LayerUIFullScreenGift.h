#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "screens/framework/LayerUIFullScreen.h"
#include "screens/framework/Rewards.h"

/// The daily chest: three taps break it, it pays gems and restarts the gift timer. The play button goes back.
class LayerUIFullScreenGift : public LayerUIFullScreen {
public:
    /// Only the first chest offers another for a video.
    void prepare(bool firstChest);

    void buttonPressTap();
    void buttonPressVideo();

    /// The owner books the gems, and that saves the restarted timer with them.
    void setOnGainGems(GemsCallback function) { _on_gain_gems = std::move(function); }
    GemsCallback getOnGainGems() const { return _on_gain_gems; }
    /// The second chest has been earned: the owner opens a new page in place of this one.
    void setOnDouble(engine::Callback<> function) { _on_double = std::move(function); }
    engine::Callback<> getOnDouble() const { return _on_double; }

private:
    using LayerUIFullScreen::prepare;

    engine::SkeletonNode* addChestSkeleton(int z);
    void addChest();
    void askForTaps();
    void animationEventCoins();
    void showReward();
    void showButtons();
    void addVideoButton();

    engine::SkeletonNode* _chest = nullptr;
    /// The front wall of the open chest, which covers what rises out of it.
    engine::SkeletonNode* _chest_front = nullptr;
    engine::Node* _title_box = nullptr;
    engine::Node* _tap_hint = nullptr;
    brv::BRVNodeButton* _play_button = nullptr;
    /// The prefix of the chest's animations.
    std::string _animation_set;
    int _reward = 0;
    int _taps = 0;
    bool _first_chest = false;
    GemsCallback _on_gain_gems;
    engine::Callback<> _on_double;
};
