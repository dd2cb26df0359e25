/*
 * Shows the state of the cave, counts down its timer and lets the player in. `_state` holds the
 * state that the page was built for, while the saved game holds the real one, and a difference
 * between the two tells `update` that the page is out of date. A watched video moves the key's
 * stamp back and rebuilds the page in place, whereas a change of state is left to the owner.
 */
#include "screens/rewards/LayerUIPopupDungeons.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameUtil.h"
#include "game_state/Navigator.h"
#include "game_state/Placements.h"
#include "game_state/Themes.h"
#include "gameplay/map/MapFile.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Caves.h"
#include "screens/framework/Countdown.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Music.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/Rewards.h"
#include "toolkit/core/Layout.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

using Cave = GameData::DUNGEON;

/// Of each of the two buttons that stand side by side, as a share of the panel's width.
constexpr float kPairedButtonWidth = 0.36f;

// Widened before the multiplication, so that a large number of minutes cannot overflow an int.
std::int64_t skipSeconds() {
    return ConfigManager::getInstance().getCaveSkipAmount() * std::int64_t{60};
}

// Replaces whatever cave there was: its map file goes, and height and skin are chosen anew. It
// does not save, so the caller has to.
void startNewCave() {
    MapFile::ofCave().remove();
    Cave& cave = GameData::dungeon;
    cave.state = Cave::STARTED;
    cave.height = ConfigManager::getInstance().getCaveHeightConfig().getNextHeight(cave.completed_count);
    cave.skin = random::integer(themes::kFirstCave, themes::kLastCave);
    // One reading of the clock serves both stamps, so the wait for the next key and the time for
    // this cave count from the same moment.
    cave.key_stamp = cave.dungeon_stamp = GameUtil::getUnsynchedTime();
}

Label* addCaption(Node* button, const std::string& text, Color3 color) {
    const Size size = button->getContentSize();
    return addLabel(button, text,
                    {.at = size.centre(), .anchor = kCapitalsAnchor, .size = 0.45f * size.height, .color = color});
}

} // namespace

// Also called again by `skipWait`, on an emptied popup, so it has to build everything from the
// saved state. The picture's path is set before the base class prepares, since the rest is placed
// on `_popup`.
void LayerUIPopupDungeons::prepare() {
    _state = GameData::dungeon.state;
    const bool closed = _state == Cave::CLOSED;
    _popup_file = "ui/dungeons/dungeon_popup.png";
    LayerUIPopup::prepare();
    scheduleUpdate();

    // The cave is added first, as its lower edge is where the texts begin.
    addTexts(closed, addCave(closed));
    if (_state != Cave::OPEN)
        addClock();

    const Size panel = _popup->getContentSize();
    if (closed && isVideoAvailable(placements::kCaveSkipTime))
        brv::centerObjectsOnPositionX(panel.at(0.5f, 0.1f), 0.05f * panel.width, {addDeadGoButton(), addSkipButton()});
    else
        addGoButton();
}

void LayerUIPopupDungeons::update(float /*seconds*/) {
    // The cave panel of a game over under this popup may have closed the cave first.
    if (GameData::dungeon.state == _state)
        runTimer();
    if (GameData::dungeon.state != _state) {
        // Stopped before the callback, so that the owner is told once and not again on the next
        // frame.
        unscheduleUpdate();
        _on_change();
    }
}

void LayerUIPopupDungeons::buttonPress(State state) {
    // A closed cave whose wait is over passes this check and is treated like an open one, even if
    // `update` has not changed its state yet.
    if (state == Cave::CLOSED && GameData::getTimeLeftForDungeonKey() > 0)
        return;
    playClick();
    // A started cave keeps its map, height and stamps, so its time goes on running.
    if (state != Cave::STARTED)
        startNewCave();
    // Matches the saved state again. Otherwise the next `update` would see a change and have the
    // popup replaced while the cave scene is being entered.
    _state = Cave::STARTED;

    stopMusic();
    GameData::save();
    brv::setTouchBlocker(true);
    Navigator::current().enterCaveScene();
}

void LayerUIPopupDungeons::buttonPressAD() {
    if (isVideoAvailable(placements::kCaveSkipTime))
        showRewardedVideo(this, placements::kCaveSkipTime, [this] { skipWait(); });
}

std::string LayerUIPopupDungeons::getSkipText() {
    const int minutes = ConfigManager::getInstance().getCaveSkipAmount();
    // For example, 45 gives "SKIP 45MIN", 120 gives "SKIP 2H" and 150 gives "SKIP 2H 30MIN".
    if (minutes < 60)
        return format("SKIP %dMIN", minutes);
    if (minutes % 60 == 0)
        return format("SKIP %dH", minutes / 60);
    return format("SKIP %dH %dMIN", minutes / 60, minutes % 60);
}

float LayerUIPopupDungeons::addCave(bool closed) {
    const Size panel = _popup->getContentSize();
    Sprite* cave = brv::addSprite(_popup, closed ? "ui/dungeons/cave_closed.png" : "ui/dungeons/cave_open.png",
                                  {.at = panel.at(0.5f, 0.75f), .width = 0.75f * panel.width});
    if (!closed) {
        constexpr float kGrowSeconds = 0.6f;
        const Size size = cave->getContentSize();
        const SpecialBox prize = addSpecialBox(cave, size.at(0.5f, 0), 0.8f * size.width, /*tabLift=*/0.18f);
        // Passes the beams' present opacity as the target, so they do not end up brighter than
        // they were made.
        fadeUp(prize.beams, 1, 0, prize.beams->getOpacity());
        growIn(prize.box, kGrowSeconds, elasticArrival());
        growIn(prize.tab, kGrowSeconds, elasticArrival(), /*delay=*/0.2f);
    }
    return cave->getBoundingBox().minY();
}

void LayerUIPopupDungeons::addTexts(bool closed, float top) {
    const float width = _popup->getContentSize().width;
    const int minutes = ConfigManager::getInstance().getCaveToCompleteTime();

    Label* title =
        addLabel(_popup, closed ? "CAVE IS CLOSED" : "CAVE IS OPEN",
                 {.at = {0.5f * width, top - 0.15f * width}, .size = 0.1f * width, .color = colors::kDarkGreen});
    Label* rules = addTextBelow(
        title, 0.02f, format("YOU HAVE %d MINUTES TO REACH\nTHE TOP OF THE CAVE AND\nCOLLECT A SPECIAL ITEM!", minutes),
        0.06f, colors::kBlue);
    Label* caption = addTextBelow(rules, 0.06f, closed ? "STARTS IN" : "AVAILABLE FOR", 0.06f, colors::kDarkGreen);
    // The closed text is a placeholder until the first `update`. For an open cave the full time
    // stays, because `runTimer` leaves that state alone.
    _timer = addTextBelow(caption, 0.02f, closed ? hoursCountdown(0) : minutesCountdown(minutes * std::int64_t{60}),
                          0.1f, colors::kDarkGreen);

    for (const float y : {top, rules->getBoundingBox().minY() - 0.02f * width})
        addDivider(_popup, y, 0.78f);
}

void LayerUIPopupDungeons::addClock() {
    const Rect timer = _timer->getBoundingBox();
    const float height = timer.size.height;
    // The offsets are shares of the timer's height: for a height of 100, the clock's right edge
    // sits 20 left of the text and its middle 60 above the text's lower edge.
    addLoopingSkeleton(_popup, "clock_icon", "idle", timer.origin + Vec2{-0.2f, 0.6f} * height, 0.8f * height)
        ->setAnchorPoint({1, 0.5f});
}

void LayerUIPopupDungeons::addGoButton() {
    constexpr const char* kPicture = "ui/dungeons/button_go_to_cave.png";
    const bool closed = _state == Cave::CLOSED;
    const Size panel = _popup->getContentSize();
    // The press passes on `_state` as it is at that moment, not as it was when the button was
    // built.
    auto* button =
        brv::addButton(_popup, closed ? "ui/dungeons/button_go_to_cave_disabled.png" : kPicture,
                       {.at = panel.at(0.5f, 0.1f), .width = 0.45f * panel.width}, [this] { buttonPress(_state); });
    button->setTouchEnabled(!closed);
    if (!closed)
        blinkPicture(button, kPicture, "ui/dungeons/button_go_to_cave_flashing.png");
}

Node* LayerUIPopupDungeons::addDeadGoButton() {
    // A plain sprite, so it takes no touches. It stands beside the skip button while the wait
    // runs.
    Sprite* button = brv::addSprite(_popup, "ui/dungeons/new/button_disabled.png",
                                    {.width = kPairedButtonWidth * _popup->getContentSize().width});
    addCaption(button, "GO TO CAVE", {153, 142, 124});
    return button;
}

Node* LayerUIPopupDungeons::addSkipButton() {
    constexpr const char* kPicture = "ui/dungeons/new/button_yellow.png";
    auto* button = brv::addButton(_popup, kPicture, {.width = kPairedButtonWidth * _popup->getContentSize().width},
                                  [this] { buttonPressAD(); });
    const Size size = button->getContentSize();

    Sprite* icon =
        brv::addSprite(button, pictures::kVideoIcon, {.height = 0.5f * size.height, .color = colors::kDarkGreen});
    // With a skip of 60 minutes and 40 left, the video ends the wait, so the button promises entry
    // instead of a number.
    const bool opensCave = GameData::getTimeLeftForDungeonKey() <= skipSeconds();
    Label* caption = addCaption(button, opensCave ? "GO NOW" : getSkipText(), colors::kDarkGreen);
    // The smaller of the two widths, so a long caption is shrunk but a short one is not stretched:
    // on a button 200 wide the limit is 110, and a caption of 80 stays at 80.
    fitWidth(caption, std::min(caption->getContentSize().width, 0.55f * size.width));
    brv::centerObjectsOnPositionX(size.centre(), 0.05f * size.width, {icon, caption});

    // Copies the pointers, because the blinking goes on after this method has returned.
    const auto show = [=](bool lit) {
        button->setTexture(lit ? "ui/dungeons/new/button_green.png" : kPicture);
        icon->setColor(lit ? colors::kBlinkYellow : colors::kDarkGreen);
        caption->setColor(icon->getColor());
    };
    blink(button, show, {.beat = 0.75f});
    return button;
}

// Writes the time left or, once it has run out, moves the saved state on: closed becomes open, and
// started becomes closed. `_state` is left as it was, which is how `update` notices.
void LayerUIPopupDungeons::runTimer() {
    const bool closed = _state == Cave::CLOSED;
    if (!closed && _state != Cave::STARTED)
        return;

    const std::int64_t left = closed ? GameData::getTimeLeftForDungeonKey() : GameData::getTimeLeftForDungeon();
    if (left > 0)
        return _timer->setString(closed ? hoursCountdown(left) : minutesCountdown(left));
    GameData::dungeon.state = closed ? Cave::OPEN : Cave::CLOSED;
    GameData::save();
}

void LayerUIPopupDungeons::skipWait() {
    // Not down to 0, which marks a wait that has yet to start.
    int& stamp = GameData::dungeon.key_stamp;
    // The subtraction is made in 64 bits and clamped before it goes back into the int: a stamp of
    // 1000 less 3600 seconds would be -2600 and becomes 1.
    stamp = static_cast<int>(std::clamp<std::int64_t>(stamp - skipSeconds(), 1, std::numeric_limits<int>::max()));
    GameData::save();
    // The old nodes go first, or the new page would be built on top of them. If the wait is now
    // over, the next `update` opens the cave.
    removeAllChildren();
    prepare();
}
