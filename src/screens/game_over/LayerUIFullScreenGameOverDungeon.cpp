/*
 * Runs the end of a cave run as a queue of two parts, the buttons and then the panel with the time
 * left. prepare() fills the queue, animate() takes one part at a time, and slide() in the base
 * class calls animate() again after each entrance. The time can run out before the buttons are
 * built or while the panel is up, and both cases lead to offerOnlyToLeave(). The presses only
 * click and run the owner's callbacks.
 */
#include "screens/game_over/LayerUIFullScreenGameOverDungeon.h"

#include "game_state/GameData.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/ButtonRow.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/TopEdge.h"
#include "screens/game_over/GameOverStyle.h"
#include "screens/game_over/ObjectUIFullScreenGameOverDungeonInfo.h"

using namespace engine;

void LayerUIFullScreenGameOverDungeon::prepare() {
    GameOverScreen::prepare();
    _parts = {BUTTONS, INFO};
    animate();
}

void LayerUIFullScreenGameOverDungeon::animate() {
    if (_parts.empty())
        return;
    const PARTS part = _parts.front();
    _parts.pop_front();
    if (part == BUTTONS)
        showButtons(true);
    else
        showInfo(true);
}

void LayerUIFullScreenGameOverDungeon::showButtons(bool show) {
    if (!_main_button)
        addButtons();
    slide(_buttons, show);
}

void LayerUIFullScreenGameOverDungeon::addButtons() {
    _main_button = addMainButton(content_node, {pictures::kRestartButton, [this] { buttonPressRestart(); }});
    _leave_button = brv::addButton(this, "gameover_dungeon/button_over_leave_top.png", topLeftCorner(notchHeight()),
                                   [this] { buttonPressLeave(); });

    // The main button rises from below and the leave button comes from the left, both over half
    // the content's height.
    const float distance = 0.5f * content_node->getContentSize().height;
    _buttons.add(_main_button, {0, -distance});
    _buttons.add(_leave_button, {-distance, 0});
    // The cave may have closed during the run, so the restart is withdrawn before the buttons
    // slide in.
    if (GameData::getTimeLeftForDungeon() == 0)
        offerOnlyToLeave();
}

void LayerUIFullScreenGameOverDungeon::showInfo(bool show) {
    if (!_info_panel)
        addInfo();
    slide(_info_panel, show);
}

void LayerUIFullScreenGameOverDungeon::addInfo() {
    const Size size = content_node->getContentSize();
    auto* panel = content_node->add<ObjectUIFullScreenGameOverDungeonInfo>();
    panel->prepare();
    fitWidth(panel, kPanelWidth * size.width);
    panel->setPosition(size.at(0.5f, 0.55f));
    panel->setOnTimeUp([this] { offerOnlyToLeave(); });
    _info_panel.hold(panel, this);
}

// Turns the main button into a leave button, which makes the one in the corner redundant. It can
// run twice, from addButtons() and from the panel; the second call sets the same picture and
// action again.
void LayerUIFullScreenGameOverDungeon::offerOnlyToLeave() {
    if (_main_button) {
        _main_button->setTexture("gameover_dungeon/button_over_leave_bot.png");
        _main_button->setOnButtonReleased([this](auto*) { buttonPressLeave(); });
    }
    if (_leave_button)
        _leave_button->removeFromParent();
}

void LayerUIFullScreenGameOverDungeon::buttonPressRestart() {
    playClick();
    _on_restart();
}

void LayerUIFullScreenGameOverDungeon::buttonPressLeave() {
    playClick();
    _on_leave();
}
