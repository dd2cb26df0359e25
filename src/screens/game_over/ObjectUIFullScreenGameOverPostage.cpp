/*
 * Shows the parcel in one of three states, order, travel or arrived, each with its own window and
 * a single button. The state is worked out from the saved items, so a press changes those first
 * and `prepare` then rebuilds the panel from them. While the parcel travels, `update` keeps the
 * countdown and turns the panel over when the time is up. `_button` and `_arrive_label` point to
 * children that each rebuild replaces.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverPostage.h"

#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "game_state/GameUtil.h"
#include "game_state/Placements.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Countdown.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/TapGuard.h"
#include "screens/game_over/AirPost.h"
#include "screens/game_over/Offers.h"

using namespace engine;
using air_post::SpeedUpMemory;
using air_post::State;
using Offer = AirPostButton::Offer;
using Postage = ObjectUIFullScreenGameOverPostage;

namespace {

// From back to front the values run from 90 to 95, with the frame at 100. The shutter, at 95,
// therefore lies over the parcel at 93 while it travels.
enum Depth { kShadowZ = 90, kSkyZ, kBeamsZ, kParcelZ, kButtonZ, kShutterZ, kFrameZ = 100 };

/// As a share of the panel's height: the window stands out above and below.
constexpr float kWindowHeight = 1.15f;
constexpr Color3 kCountdownColor{255, 240, 100};
constexpr Color3 kArrivedBeams{255, 255, 69};

// Worked out anew at each call, which lets `addOffer` compare the state before and after a press.
State parcelState() {
    return air_post::stateOf(GameData::items);
}

// The share multiplies the window's height: 1 gives 1.15 of the panel's height, and the beams' 2
// gives 2.3.
brv::SpriteLayout inWindow(Size panel, int z, float heightShare = 1) {
    return {.at = panel.at(0.2f, 0.5f), .height = heightShare * kWindowHeight * panel.height, .z = z};
}

void pulse(Node* parcel) {
    parcel->runAction(forever(sequence({delay(2), heartbeat(parcel->getScale(), 1.12f, 0.15f)})));
}

} // namespace

void Postage::prepare() {
    setTexture("gameover/postage/airpost_table.png");
    scheduleUpdate();
    removeAllChildren();
    // The label has just gone with the other children. Only `showTravel` makes a new one, and
    // `update` takes null to mean that there is no countdown.
    _arrive_label = nullptr;

    switch (parcelState()) {
    case State::Order: showOrder(); break;
    case State::Travel: showTravel(); break;
    case State::Arrived: showArrived(); break;
    }
    // Needs `_button`, which each of the three branches sets through `addOffer`.
    animate();
    // Fills in the empty countdown label at once, without waiting for the next frame.
    update(0);
}

void Postage::showOrder() {
    pulse(addWindow());
    addOffer("ORDER NEW ITEM!", Offer::Order, &Postage::buttonPressPurchase);
}

void Postage::showTravel() {
    const Size size = getContentSize();
    addWindow();
    brv::addSprite(this, "gameover/postage/airpost_frame_background_purple.png", inWindow(size, kShutterZ));
    _arrive_label = addLabel(
        this, "", {.at = size.at(0.2f, 0.5f), .size = 0.2f * size.height, .color = kCountdownColor, .z = kFrameZ});

    // Kept in a field so that `preserveSkipState` can later store the way that is on show.
    _skip_button_state = _getSkipButtonState();
    if (_skip_button_state)
        addOffer("AIR POST", Offer::SpeedUpByVideo, &Postage::buttonPressCounting);
    else
        addOffer("SPEED UP", Offer::SpeedUpByGems, &Postage::buttonPressCountingGems);
}

void Postage::showArrived() {
    pulse(addWindow(kArrivedBeams));
    addOffer("ARRIVED!", Offer::Claim, &Postage::buttonPressClaim);
}

Node* Postage::addWindow(Color3 beamsTint) {
    const Size size = getContentSize();
    const std::string sky = "gameover/postage/airpost_frame_background_yellow.png";
    brv::addSprite(this, "gameover/postage/airpost_frame_shadow.png",
                   {.at = size.at(0.2f, 0.45f), .height = 1.12f * size.height, .z = kShadowZ});
    brv::addSprite(this, sky, inWindow(size, kSkyZ));
    brv::addSprite(this, "gameover/postage/airpost_frame.png", inWindow(size, kFrameZ));

    auto* pane = add<ClippingNode>(kBeamsZ, brv::createSprite(inWindow(size, 0).toRecord(sky)));
    pane->setAlphaThreshold(0.5f);
    Sprite* beams = brv::addSprite(pane, "gameover/postage/airpost_frame_beams.png", inWindow(size, 0, 2));
    beams->setColor(beamsTint);
    spin(beams, 8);

    return brv::addSprite(this, "gameover/postage/airpost_frame_box.png", inWindow(size, kParcelZ, 0.75f));
}

void Postage::addOffer(const std::string& title, Offer offer, Handler handler) {
    const Size size = getContentSize();
    addLabel(this, title, {.at = size.at(0.68f, 0.82f), .size = 0.2f * size.height});
    _button = add<AirPostButton>(kButtonZ);
    _button->prepare(offer, {.at = size.at(0.68f, 0.35f), .height = 0.38f * size.height});
    // A handler may rebuild the panel, so `_button` is read again afterwards: by then it can be
    // the new button and not the one that was pressed.
    _button->setOnButtonReleased([this, handler](auto*) {
        const State before = parcelState();
        (this->*handler)();
        // The parcel has moved on, and the next offer, which may cost gems, now lies under the same finger.
        if (parcelState() != before)
            ignoreSecondTap(_button);
    });
}

void Postage::update(float) {
    if (!_arrive_label || parcelState() != State::Travel)
        return;
    if (const auto left = GameData::getTimeLeftForNewItem(); left > 0)
        return _arrive_label->setString("ARRIVE TIME\n" + minutesCountdown(left));

    // The wait is over: the stamp is set back by exactly one whole wait, and saved before
    // `prepare` reads the state again.
    GameData::items.new_item_counting = false;
    GameData::items.new_item_stamp = GameUtil::getUnsynchedTime() - GameData::items.new_item_limit;
    GameData::save();
    prepare();
}

// The memory is stored after the choice, so that whatever the choice notes in it lasts until the
// next rebuild.
bool Postage::_getSkipButtonState() {
    SpeedUpMemory memory = SpeedUpMemory::load();
    const bool video =
        air_post::chooseVideo(memory, isVideoAvailable(placements::kGetAirpostNow), GameData::general.gems);
    memory.store();
    return video;
}

void Postage::preserveSkipState() {
    // `_skip_button_state` is set only by `showTravel`, so in the other states it would be out of
    // date.
    if (parcelState() != State::Travel)
        return;
    SpeedUpMemory memory = SpeedUpMemory::load();
    memory.preserved = _skip_button_state ? 1 : 0;
    memory.store();
}

void Postage::buttonPressPurchase() {
    playClick();
    if (GameData::general.gems < kParcelPrice)
        return _on_no_money();

    // The items change before the gems are charged, because the owner saves when it books the gems
    // and this method does not save by itself. With 149 gems nothing changes; with 150 the order
    // goes through.
    GameData::items.new_item_purchased = true;
    GameData::items.new_item_counting = true;
    GameData::items.new_item_stamp = GameUtil::getUnsynchedTime();
    _on_gain_gems(-kParcelPrice, worldPositionOf(this));
    prepare();
}

void Postage::buttonPressCountingGems() {
    playSound("sfx_speedup_click");
    if (GameData::general.gems < kSpeedUpPrice)
        return _on_no_money();

    // Speeding up claims the parcel straight from its travel, with no stop at the arrived state.
    // The price was checked above, as the claim itself checks nothing.
    buttonPressClaim();
    _on_gain_gems(-kSpeedUpPrice, worldPositionOf(this));
    prepare();
}

void Postage::buttonPressCounting() {
    playSound("sfx_speedup_click");
    // Asked again at the press, since a video that was there when the panel was built may be gone
    // by now. The parcel is delivered from the reward callback, not here.
    if (isVideoAvailable(placements::kGetAirpostNow))
        showRewardedVideo(
            this, placements::kGetAirpostNow, [this] { deliverForVideo(); }, [] { log("FAIL"); });
}

void Postage::deliverForVideo() {
    // The parcel may have been claimed in some other way since the video was asked for.
    if (parcelState() == State::Order)
        return;
    // A parcel that arrived by itself while the video ran is claimed here as well.
    buttonPressClaim();
    prepare();
}

void Postage::buttonPressClaim() {
    playClick();
    GameData::items.new_item_purchased = false;
    GameData::items.new_item_counting = false;
    GameData::items.new_item_stamp = GameUtil::getUnsynchedTime();
    // The cleared parcel is saved before the owner hears of the new item.
    GameData::save();
    _on_new_item();

    // The next parcel starts from the same two values whichever way this one came, by gems, by
    // video or by waiting; `preserved` is left as it was.
    SpeedUpMemory memory = SpeedUpMemory::load();
    memory.lastWasGems = true;
    memory.forceGems = false;
    memory.store();
}
