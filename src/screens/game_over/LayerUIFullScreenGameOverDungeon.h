#pragma once

#include "screens/game_over/GameOverScreen.h"

#include <deque>

class ObjectUIFullScreenGameOverDungeonInfo;

/// The end of a cave run: the player may try again until the cave closes, or leave. It changes no saved state.
class LayerUIFullScreenGameOverDungeon : public GameOverScreen {
public:
    enum PARTS { INFO = 1, BUTTONS };

    void prepare() override;
    void animate() override;

    // Each builds its part on first use, then slides it in or out.
    void showButtons(bool show);
    void showInfo(bool show);

    void buttonPressRestart();
    void buttonPressLeave();

    void setOnRestart(engine::Callback<> function) { _on_restart = std::move(function); }
    engine::Callback<> getOnRestart() const { return _on_restart; }
    void setOnLeave(engine::Callback<> function) { _on_leave = std::move(function); }
    engine::Callback<> getOnLeave() const { return _on_leave; }

private:
    void addButtons();
    void addInfo();
    void offerOnlyToLeave();

    brv::BRVNodeButton* _main_button = nullptr;
    engine::Weak<brv::BRVNodeButton> _leave_button;
    SlidingPart _buttons;
    SlidingPanel<ObjectUIFullScreenGameOverDungeonInfo> _info_panel;
    /// Still to come.
    std::deque<PARTS> _parts;

    engine::Callback<> _on_restart;
    engine::Callback<> _on_leave;
};
