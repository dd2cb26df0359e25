/*
 * Runs the box screen as a chain: awaitBox waits, askForTaps opens the box to taps, buttonPressTap
 * counts them, and the last tap leads through prepareItem to the cell, the beams and then the
 * title and buttons. The subclass has to supply `_box` and settle the prize before the box breaks.
 * The prize is either `_gems` above zero or a `_part` and `_name`, and the cell, the title and
 * sharing all tell them apart by `_gems > 0`.
 */
#include "screens/rewards/BoxBreakingScreen.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/ButtonRow.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/Rewards.h"
#include "screens/framework/Sharing.h"
#include "screens/framework/Skins.h"
#include "screens/game_over/ObjectUIFullScreenGameOverShareItem.h"
#include "screens/rewards/Prizes.h"
#include "toolkit/core/NodeActions.h"

using namespace engine;

namespace {

constexpr int kTapsToBreak = 5;
constexpr float kArrivalSeconds = 1.25f;
constexpr float kPopSeconds = 0.32f;
constexpr float kFlashSeconds = 0.075f;
constexpr float kWobbleDegrees = 9;
constexpr int kOverBoxZ = 10;
constexpr int kOverAllZ = 1000;

constexpr TitleLook kParcelTitle{
    .picture = "ui/new_item/container.png", .textSize = 0.6f, .textColor = colors::kDarkRed};
constexpr TitleLook kCaveTitle{
    .picture = "ui/new_item/container_dungeon.png", .tint = kWhite, .textSize = 0.6f, .textColor = {92, 209, 255}};

// Turns to 9, -9 and 9 degrees and then back to 0, without which the cell would stay tilted. Each
// of the four swings lasts a third of kPopSeconds, about 0.43 seconds in total.
Action wobble() {
    const auto swing = [](float degrees) { return rotateTo(kPopSeconds / 3, degrees).eased(ease::sineIn); };
    return sequence({swing(kWobbleDegrees), swing(-kWobbleDegrees), swing(kWobbleDegrees), swing(0)});
}

} // namespace

void BoxBreakingScreen::buttonPressTap() {
    if (!_accepts_taps || !_box)
        return;
    // The count goes up before the comparison, so the fifth tap breaks the box. The hits run from
    // 03_hit1 to 03_hit5, but the idles end at 02_idle4, since nothing is queued after the last
    // hit.
    const bool breaks = ++_taps == kTapsToBreak;
    playSound(breaks ? "sfx_box_hit_last" : "sfx_box_hit");
    vibrate(breaks ? Jolt::Heavy : Jolt::Light);

    _box->setAnimation(0, format("03_hit%d", _taps), /*loop=*/false);
    if (!breaks)
        return _box->addAnimation(0, format("02_idle%d", _taps), /*loop=*/true);

    // Without this a sixth tap would ask for 03_hit6 and then loop 02_idle6 on a box that is
    // already broken.
    _accepts_taps = false;
    flash();
    prepareItem();
}

void BoxBreakingScreen::buttonPressShare() {
    playClick();
    auto* picture = add<ObjectUIFullScreenGameOverShareItem>(kOverAllZ);
    if (_gems > 0) {
        picture->prepare(_from_cave, _gems);
        sharePicture(picture, format("I found %d gems in a special box!", _gems));
    } else {
        picture->prepare(_from_cave, _part, _name);
        sharePicture(picture, format("Check out this amazing new %s!", _part.c_str()));
    }
}

void BoxBreakingScreen::buttonPressCustomize() {
    playClick();
    _on_customize();
}

void BoxBreakingScreen::prepareFrame() {
    LayerUIFullScreen::prepare();
    background_button->setOnButtonReleased([this](auto*) { buttonPressTap(); });
}

// `_gems` has to stay at 0 along with this, or the cell and the title would show gems instead of
// the part.
void BoxBreakingScreen::unlockPrize() {
    std::tie(_part, _name) = GameData::unlockSkin(_from_cave);
}

void BoxBreakingScreen::awaitBox() {
    brv::runDelayedCallback(this, kArrivalSeconds, [this] { askForTaps(); });
}

// The prompt joins those a subclass has already put into `_prompts`, so that they all pop in
// together and later shrink away together.
void BoxBreakingScreen::askForTaps() {
    _accepts_taps = true;
    const Size area = content_node->getContentSize();
    _prompts.push_back(brv::addSprite(content_node, "ui/new_item/new_item_tap_to_break.png",
                                      {.at = area.at(0.5f, 0.3f), .height = 0.1f * area.width, .z = kOverBoxZ}));
    for (Node* prompt : _prompts)
        popIn(prompt, kPopSeconds);
}

// The sprite removes itself after fading in and out, 0.15 seconds in all, so no pointer to it is
// kept.
void BoxBreakingScreen::flash() {
    const Size size = getContentSize();
    brv::addSprite(this, "",
                   {.at = size.centre(), .width = size.width, .height = size.height, .opacity = 0, .z = kOverAllZ})
        ->runAction(sequence({fadeIn(kFlashSeconds), fadeOut(kFlashSeconds), removeSelf()}));
}

void BoxBreakingScreen::prepareItem() {
    for (Node* prompt : _prompts)
        shrinkAway(prompt);
    // Emptied at once, so that no pointers remain to nodes that are on their way out.
    _prompts.clear();

    addCell();
    addBeams();
    // Half a second lets the cell finish its pop of 0.32 seconds and its wobble of about 0.43
    // before the title and buttons come in.
    brv::runDelayedCallback(this, 0.5f, [this] { announcePrize(); });
}

void BoxBreakingScreen::addCell() {
    const Size area = content_node->getContentSize();
    Sprite* cell = brv::addSprite(content_node, skins::cellPicture(_from_cave),
                                  {.at = area.centre(), .height = 0.18f * area.height, .z = kOverBoxZ});
    const Size size = cell->getContentSize();
    brv::addSprite(cell, _gems > 0 ? skins::kGemsIcon : skins::icon(_part, _name),
                   {.at = size.centre(), .height = 0.75f * size.height});
    popIn(cell, kPopSeconds);
    cell->runAction(wobble());
}

void BoxBreakingScreen::addBeams() {
    // No z is given, which keeps the beams behind the cell at kOverBoxZ.
    Sprite* beams = brv::addSprite(
        content_node, pictures::kNewItemBeams,
        {.at = content_node->getContentSize().centre(), .height = 0.42f * getContentSize().height, .opacity = 0});
    beams->runAction(fadeIn(0.5f));
    spin(beams, 5);
}

void BoxBreakingScreen::announcePrize() {
    addButtonRow(content_node, {pictures::kPlayButton, [this] { buttonPressPlay(); }},
                 {pictures::kShareButton, [this] { buttonPressShare(); }},
                 {pictures::kCustomizeButton, [this] { buttonPressCustomize(); }})
        .flyUp();

    const std::string text = _gems > 0 ? format("+%d GEMS!", _gems) : skins::newPartTitle(_part);
    // The hook comes last because it needs the position of the title, which is only created here.
    onPrizeAnnounced(worldPositionOf(addPrizeTitle(content_node, text, _from_cave ? kCaveTitle : kParcelTitle)));
}
