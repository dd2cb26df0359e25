/*
 * Shows the special box and three lines of text that follow the cave's remaining time. prepare()
 * builds the labels and starts the updates, and each update writes the countdown. When no time is
 * left, update() writes the closing texts, stops itself and tells the owner. The saved state is
 * only read here.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverDungeonInfo.h"

#include "game_state/GameData.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Caves.h"
#include "screens/framework/Countdown.h"

using namespace engine;

void ObjectUIFullScreenGameOverDungeonInfo::prepare() {
    setTexture("gameover_dungeon/info_panel.png");
    scheduleUpdate();
    removeAllChildren();

    const Size size = getContentSize();
    addSpecialBox(this, size.at(0.5f, 0.56f), 0.55f * size.width, /*tabLift=*/0.1f);
    addTexts();
    addDivider(this, 0.3f * size.height, 0.8f);
}

// The stand-in texts give each label the height of one line, until the first update.
void ObjectUIFullScreenGameOverDungeonInfo::addTexts() {
    const Size size = getContentSize();
    // Each further label is placed below the one before it, so the three have to be made in this
    // order.
    _title =
        addLabel(this, "TITLE TEXT", {.at = size.centre(), .size = 0.06f * size.width, .color = colors::kDarkGreen});
    _big_title = addTextBelow(_title, 0.02f, "BIG TITLE TEXT", 0.14f, colors::kDarkGreen);
    _text = addTextBelow(_big_title, 0.06f, "loads of text", 0.06f, colors::kBlue);
}

void ObjectUIFullScreenGameOverDungeonInfo::update(float) {
    if (const auto left = GameData::getTimeLeftForDungeon(); left > 0)
        return showTexts("CAVE WILL CLOSE IN", minutesCountdown(left),
                         "REACH THE TOP OF THE CAVE\nTO COLLECT A SPECIAL ITEM!");

    showTexts("", "TIME'S UP", "COME BACK TOMORROW");
    // Stopped before the callback, so the owner hears of the end once and the closing texts stay.
    unscheduleUpdate();
    _on_time_up();
}

void ObjectUIFullScreenGameOverDungeonInfo::showTexts(const std::string& title, const std::string& bigTitle,
                                                      const std::string& text) {
    _title->setString(title);
    _big_title->setString(bigTitle);
    _text->setString(text);
}
