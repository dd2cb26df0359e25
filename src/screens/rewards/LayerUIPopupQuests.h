#pragma once

#include "screens/framework/LayerUIPopup.h"
#include "screens/framework/Rewards.h"

/// Shows the current quest, or the finished wave, and is the only place where their rewards are collected.
class LayerUIPopupQuests : public LayerUIPopup {
public:
    void prepare() override;
    /// Runs only while the popup counts down to the next wave.
    void update(float seconds) override;

    void buttonPressCompleteQuest();
    void buttonPressCompleteWave();
    /// Offers a video that collects the quest as it stands.
    void buttonPressSkip();

    /// Follows every change of the quests, with 0 gems for a new wave. A popup makes only one change: the owner
    /// books the gems and opens a new popup in place of this one.
    void setOnGainGems(GemsCallback function) { _on_gain_gems = std::move(function); }
    GemsCallback getOnGainGems() const { return _on_gain_gems; }
    /// For the popup that replaces one whose reward was just collected: its own button lies under the same finger.
    void takeNoSecondTap();

private:
    void showQuest();
    void showWaveDone();
    /// The level and the font size are shares of the panel's height.
    engine::Label* addLine(const std::string& text, float level, float size, engine::Color3 color);
    void addCollectButton(int gems, engine::Callback<> release);
    void addSkipButton();

    engine::Label* _countdown = nullptr;
    /// The collect or skip button, if the popup has one.
    brv::BRVNodeButton* _button = nullptr;
    bool _collected = false;
    GemsCallback _on_gain_gems;
};
