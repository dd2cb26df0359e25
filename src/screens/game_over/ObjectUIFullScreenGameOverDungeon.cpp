/*
 * Builds the cave panel in one of two looks and counts down while a started cave is open.
 * prepare() reads the saved state, picks the pictures and adds a timer only if the cave has been
 * started. update() rewrites that timer and, at zero, saves the cave as closed before it tells the
 * owner. The look is settled in prepare(), so a state changed elsewhere needs another call to
 * show.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverDungeon.h"

#include "engine/scene/ClippingNode.h"
#include "game_state/GameData.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Countdown.h"
#include "screens/framework/Feedback.h"
#include "toolkit/widgets/BRVNodeButton.h"

using namespace engine;

void ObjectUIFullScreenGameOverDungeon::prepare() {
    scheduleUpdate();
    removeAllChildren();
    // The label went with the children. update() tests this pointer, and the locked look makes no
    // new label, so it must not keep the old address.
    _timer_label = nullptr;

    // Relies on the order of the enum: STARTED and whatever follows it get the open gate and the
    // timer.
    if (GameData::dungeon.state >= GameData::DUNGEON::STARTED) {
        setTexture("gameover/dungeon/dungeon_over_popup_open.png");
        addTimer(addIcon("gameover/dungeon/icon_gate.png", "gameover/dungeon/icon_gate_front.png"));
    } else {
        setTexture("gameover/dungeon/dungeon_over_popup_available.png");
        addIcon("gameover/dungeon/icon_lock.png", "gameover/dungeon/icon_lock_front.png");
    }
    addPlayButton();
}

Rect ObjectUIFullScreenGameOverDungeon::addIcon(const std::string& picture, const std::string& front) {
    const float height = getContentSize().height;
    // On a panel 200 high the icon is 160 high, with its left edge at 20 and its centre at 104.
    const brv::SpriteLayout place{.at = {0.1f * height, 0.52f * height}, .anchor = {0, 0.5f}, .height = 0.8f * height};
    // The icon's own picture serves as the stencil, so the turning beams are cut off at its
    // outline.
    auto* pane = add<ClippingNode>(0, brv::createSprite(place.toRecord(picture)));
    pane->setAlphaThreshold(0.5f);
    Sprite* icon = brv::addSprite(pane, picture, place);

    const brv::SpriteLayout overIcon{.at = icon->getContentSize().centre(), .height = icon->getContentSize().height};
    spin(brv::addSprite(icon, "gameover/dungeon/icon_beams.png", overIcon), 6);
    brv::addSprite(icon, front, overIcon);
    // Added to the panel and not to the pane, so that the stencil does not cut the border.
    brv::addSprite(this, "gameover/dungeon/icon_border.png", place);
    // The box is in the pane's coordinates; they match the panel's, where addTimer() uses them,
    // because the pane is not moved.
    return icon->getBoundingBox();
}

void ObjectUIFullScreenGameOverDungeon::addTimer(const Rect& icon) {
    Sprite* tab = brv::addSprite(this, "gameover/dungeon/icon_border_bot.png",
                                 {.at = {icon.midX(), icon.minY()}, .anchor = {0.5f, 0}, .width = icon.size.width});
    const Size size = tab->getContentSize();
    _timer_label = addLabel(tab, "00:00", {.at = size.centre(), .anchor = {0.5f, 0.55f}, .size = 0.65f * size.height});
}

void ObjectUIFullScreenGameOverDungeon::addPlayButton() {
    const Size size = getContentSize();
    const std::string picture = "gameover/dungeon/button_over_play.png";
    auto* button = brv::addButton(this, picture,
                                  {.at = {size.width - 0.1f * size.height, 0.5f * size.height},
                                   .anchor = {1, 0.5f},
                                   .height = 0.45f * size.height,
                                   .centre = true},
                                  [this] { buttonPressPlay(); });
    blinkPicture(button, picture, "gameover/dungeon/button_over_play2.png");
}

// Does nothing without a timer or once the state has left STARTED, so the closing below happens
// once.
void ObjectUIFullScreenGameOverDungeon::update(float) {
    if (!_timer_label || GameData::dungeon.state != GameData::DUNGEON::STARTED)
        return;
    if (const auto left = GameData::getTimeLeftForDungeon(); left > 0)
        return _timer_label->setString(minutesCountdown(left));

    GameData::dungeon.state = GameData::DUNGEON::CLOSED;
    GameData::save();
    _on_time_up();
}

void ObjectUIFullScreenGameOverDungeon::buttonPressPlay() {
    playClick();
    _on_play();
}
