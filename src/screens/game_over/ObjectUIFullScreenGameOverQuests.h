#pragma once

#include "game_state/GameData.h"
#include "toolkit/widgets/BRVNodeButton.h"

/// The current quest, with its progress counted up over the run; or the finished wave, with the wait for the next.
/// It pays nothing: its reward button leads to the quests popup.
class ObjectUIFullScreenGameOverQuests : public brv::BRVNodeButton {
public:
    /// Builds the panel afresh from the saved state, and counts up from `progressStart`.
    void prepare(float width, int progressStart);
    void update(float seconds) override;

    void buttonPressReward();

    /// Runs once after each `prepare`, when the panel has shown all that it has to.
    void setOnComplete(engine::Callback<> function) { _on_complete = std::move(function); }
    engine::Callback<> getOnComplete() const { return _on_complete; }
    void setOnOpenQuests(engine::Callback<> function) { _on_open_quests = std::move(function); }
    engine::Callback<> getOnOpenQuests() const { return _on_open_quests; }

private:
    using Quest = GameData::QUESTS::QUEST;

    void showWaveDone();
    void showQuest(const Quest& quest, int progressStart);
    void addTexts(const engine::Node* icon, const std::string& description);
    void showProgress(int progress, int target);
    void countUp(const Quest& quest, int progressStart);
    void celebrate();
    engine::Node* addRewardButton(float blinkDelay = 0);
    /// The call is dropped if the panel is rebuilt first.
    void after(float seconds, engine::Callback<> function);
    void completeSoon();

    engine::Label* _progress_label = nullptr;
    float _width = 0;
    bool _button_prepared = false;
    engine::Callback<> _on_complete;
    engine::Callback<> _on_open_quests;
};
