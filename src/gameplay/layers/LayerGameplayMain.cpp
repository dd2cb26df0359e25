/*
 * Adds to the shared climb what a mountain needs. Loading ends in one of three openings, which all
 * lead to onGameplayStart. During the tutorial, update() freezes the player over the next rock and
 * the following tap frees him. Grabbing the final rock sets off a chain in which each step arms
 * the next: flag, parrot, chest, card, a tap, the pull-back and the jump that ends the run. The
 * mountain index moves on in the middle of that chain, so later steps that ask for the current
 * mountain get the next one.
 */
#include "gameplay/layers/LayerGameplayMain.h"

#include "game_state/ADManager.h"
#include "gameplay/map/ObjectGameplayTop.h"
#include "gameplay/objects/MetersBanners.h"
#include "gameplay/objects/Metre.h"
#include "gameplay/objects/ObjectGameplayMountainInfo.h"
#include "gameplay/objects/ObjectGameplayParrot.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "gameplay/objects/ObjectGameplayRock.h"
#include "gameplay/objects/ObjectGameplaySky.h"
#include "gameplay/objects/ObjectGameplayTutorial.h"
#include "gameplay/objects/Style.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Music.h"
#include "screens/rewards/LayerUIFullscreenMountainBox.h"
#include "toolkit/core/NodeActions.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

/// Between neighbours on a path; the climber's span.
constexpr float kRockSpacingMetres = 2;
// Leaves room for rounding: nextRockOnPath() compares a computed distance with the spacing, and a
// test for equality could miss the neighbour.
constexpr float kSpacingTolerancePixels = 0.01f;
/// How near to the next rock's centre the tutorial stops the hand, in widths of that rock: well inside a perfect grab.
constexpr float kPromptRadius = 0.2f;
/// The tutorial spells out the first grab, encourages the next two, then leaves the player alone.
constexpr int kLastExplainedGrab = 1;
// A grab count of 1 or less gets the explanation, 2 and 3 get the encouragement, and 4 ends the
// tutorial.
constexpr int kLastPromptedGrab = 3;

// The fly-over rises to the peak, rests there while the mountain's name shows, and descends to the start.
constexpr float kFlyOverSeconds = 3;
// Added to the fly-over, so the card appears 3.25 seconds after the start, when the rise is over.
constexpr float kNameDelaySeconds = 0.25f;
constexpr float kRestAtPeakSeconds = 2.8f;

// At the summit.
constexpr float kChestDelaySeconds = 0.5f;
/// Keeps a tap that was meant for the chest from dismissing the card.
constexpr float kCardTapDelaySeconds = 0.5f;

// From the tap that leaves the summit.
constexpr float kPullBackSeconds = 5;
// A factor on the scale the world has at that moment, not a final scale: from 0.9 it shrinks to
// about 0.52.
constexpr float kPullBackScale = 0.58f;
// The parrot leaves one second before the pull-back ends.
constexpr float kParrotStaysSeconds = 4;
constexpr float kFarewellFadeSeconds = 5.5f;
constexpr float kJumpDownSeconds = 1;

/// Lowers the node by `depth`, and lets it rise back into place.
void riseIntoView(Node* node, float depth) {
    // The target is read before the node is lowered. In the other order the node would aim for the
    // lowered place and never come back up.
    node->runAction(moveTo(kFlyOverSeconds, node->getPosition()).eased(ease::sineOut));
    node->setPositionY(node->getPosition().y - depth);
}

} // namespace

void LayerGameplayMain::prepare() {
    setMapFile(MapFile::ofMountain(GameData::mountains.mountain_index));
    LayerGameplayBase::prepare();
}

void LayerGameplayMain::onLoadComplete(bool onGround) {
    LayerGameplayBase::onLoadComplete(onGround);
    // Reads the saved flag and clears it in one step, so the tutorial does not come back on the
    // next climb unless the flag is set again.
    setTutorial(std::exchange(GameData::general.tutorial, false));

    // A hanging start opens with the menu. A start on the ground shows the fly-over on the first
    // mountain and goes straight to the climb on later ones.
    if (!onGround)
        getBaseDelegate()->onGameplayStart(/*showMenu=*/true);
    else if (GameData::mountains.mountain_index == 0)
        showMountainPreview();
    else
        invitePlayer();
}

void LayerGameplayMain::invitePlayer() {
    showMetersLeftLarge(getHeight());
    getBaseDelegate()->onGameplayStart(/*showMenu=*/false);
}

void LayerGameplayMain::showMountainPreview() {
    // The opening view has just parked what is far from the climber, and the peak usually is.
    // Without bringing it all back, the search below would not see the final rock.
    calculateOptimizations(/*cull=*/false);
    const auto& rocks = getActiveRocks();
    // Objects that come back are appended to the list, so the search starts from its end. Without
    // a final rock there is nothing to fly over, and the climb simply begins.
    const auto last = std::find_if(rocks.rbegin(), rocks.rend(), [](const auto& rock) { return rock->getRockFinal(); });
    if (last == rocks.rend())
        return invitePlayer();
    const Vec2 peak = (*last)->getPosition();

    // Taps stay off until `arrive` turns them on again, so no grab can happen while the camera is
    // away from the climber.
    background_button->setTouchEnabled(false);
    addSky();
    riseIntoView(_sky, 0.75f * getContentSize().height);
    // The resting position must be set first, because riseIntoView() takes the present position as
    // its target.
    content_node->setPosition(viewShowing(peak, {0.5f, 0.225f}));
    riseIntoView(content_node, 0.9f * getContentSize().height);
    brv::runDelayedCallback(this, kFlyOverSeconds + kNameDelaySeconds, [this, peak] { descendToStart(peak); });
}

void LayerGameplayMain::descendToStart(Vec2 peak) {
    playSound("sfx_start_first_time");
    auto* card = content_node->add<ObjectGameplayMountainInfo>(brv::kTopmost);
    card->preparePreview(getHeight(), GameData::getCurrentMountain().name);
    card->setPosition(peak + content_node->getContentSize().at(0, 0.25f));

    // Clears away all that belongs to the preview before the run starts. `_sky` is a weak pointer,
    // so once the sky is gone onGrab() can add a new one near the top.
    const auto arrive = [this, card] {
        card->removeFromParent();
        _sky->removeFromParent();
        background_button->setTouchEnabled(true);
        invitePlayer();
        playAmbient(0);
    };
    // Ends at the same view that calculateCameraInitial() sets for a start on the ground, so the
    // climb begins as it would without the fly-over.
    const Action descent =
        moveTo(kFlyOverSeconds, initialView(getCurrentRock(), /*groundStart=*/true)).eased(ease::inOut(3.5f));
    content_node->runAction(sequence({delay(kRestAtPeakSeconds), descent, call(arrive)}));
}

void LayerGameplayMain::addSky() {
    _sky = add<ObjectGameplaySky>(brv::kBottommost + 1);
    _sky->prepare();
}

void LayerGameplayMain::setTutorial(bool on) {
    // The forgiveness of misses and the frame updates go on and off together, so neither outlasts
    // the tutorial.
    _forgiveMisses = on;
    if (on)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

void LayerGameplayMain::update(float /*seconds*/) {
    // The frozen check keeps it to one prompt per stop. The hand rests within reach of the rock
    // while frozen, so each frame would otherwise add another.
    if (_grabCount > kLastPromptedGrab || getPlayer()->getPlayerDead() || getPlayer()->getPlayerFrozen())
        return;
    const ObjectGameplayRock* next = nextRockOnPath();
    // For a rock 100 wide, the hand has to come within 20 of its centre.
    if (next && getPlayer()->getHandPosition().distance(next->getPosition()) <=
                    kPromptRadius * next->getBoundingBox().size.width)
        showTutorialPrompt();
}

const ObjectGameplayRock* LayerGameplayMain::nextRockOnPath() const {
    const ObjectGameplayRock* held = getCurrentRock();
    if (!held)
        return nullptr;
    // With 50 pixels to the metre, neighbours are 100 apart, and distances from 99.99 to 100.01
    // pass. The rock behind is just as far away, so the comparison of rock distances rules it out,
    // and the path check rules out rocks of side paths.
    const float spacing = kRockSpacingMetres * metre();
    for (const ObjectGameplayRock* rock : getActiveRocks())
        if (std::abs(held->getPosition().distance(rock->getPosition()) - spacing) <= kSpacingTolerancePixels &&
            rock->getRockDistance() >= held->getRockDistance() && rock->getRockPath() == held->getRockPath())
            return rock;
    return nullptr;
}

void LayerGameplayMain::showTutorialPrompt() {
    const bool first = _grabCount <= kLastExplainedGrab;
    if (first)
        Orvix::trackEvent("level_started", getMetersLeft());
    _tutorialPrompt = add<ObjectGameplayTutorial>(brv::kTopmost);
    _tutorialPrompt->prepare(first ? "TAP THE SCREEN\nTO GRAB" : "GRAB AGAIN!");
    // Undone by the next tap, in onInput().
    getPlayer()->doFreeze();
}

void LayerGameplayMain::onInput() {
    LayerGameplayBase::onInput();
    if (_tutorialPrompt) {
        _tutorialPrompt->destroy();
        getPlayer()->unFreeze();
    }
    // Runs after the base class has handled the tap. Later taps repeat the call, which then
    // changes nothing.
    if (_grabCount > kLastPromptedGrab)
        setTutorial(false);
    dismissMetersLeftLarge();

    if (_atSummit) {
        background_button->setTouchEnabled(false);
        showMountainTransitEnd();
    }
}

void LayerGameplayMain::onGrab(ObjectGameplayRock* rock) {
    // The flag callback must be set here, since it starts the whole ceremony. The second test
    // keeps a rock that is already a checkpoint from being marked again.
    if (rock->getRockFinal())
        getPlayer()->setOnFlagInsert([this] { showMountainTransitBegin(); });
    else if (rock == _checkpointRock && !rock->getRockCheckpoint())
        markCheckpoint(rock);

    // The sky is added once, for the last stretch: with an interval of 50, a mountain of 200
    // metres gets it from 150 on. The final rock adds it in any case, because
    // showMountainTransitEnd() uses it without a check.
    if (!_sky && (rock->getRockFinal() || getHeight() - rock->getRockDistance() <= kCheckpointInterval))
        addSky();
}

void LayerGameplayMain::markCheckpoint(ObjectGameplayRock* rock) {
    // The mark shows the metres climbed so far: 2 checkpoints at an interval of 50 read 100.
    rock->setAsCheckpoint(_checkpointsPassed * kCheckpointInterval, /*animate=*/true);
    rock->setLocalZOrder(rock->getLocalZOrder() + 1);
    vibrate(Jolt::Heavy);
    showMetersLeftSmall(getMetersLeft());
}

void LayerGameplayMain::showMetersLeftSmall(int meters) {
    // Kept below the prompts and full-screen layers, which this class adds at kTopmost.
    auto* banner = add<ObjectGameplayMetersLeftSmall>(brv::kTopmost - 10);
    banner->prepare(meters);
    banner->destroy(/*delay=*/1.5f);
    banner->setPosition(getContentSize().at(0.5f, 0.86f));
}

void LayerGameplayMain::showMountainTransitBegin() {
    // The view will pull back about the foot of the summit, so the world's anchor moves there.
    if (const ObjectGameplayTop* summit = findSummit()) {
        const Rect box = summit->getBoundingBox();
        const Size world = content_node->getContentSize();
        // A camera move still under way would overwrite the position set next.
        content_node->stopAllActions();
        // The foot's place on screen is computed while the old anchor still applies. Position and
        // anchor then name the same point, so the picture does not jump. The anchor is a fraction
        // of the world's size and may be far above 1: a foot at 8000 in a world 800 high gives 10.
        content_node->setPosition(content_node->convertToWorldSpace({box.midX(), box.minY()}));
        content_node->setAnchorPoint({box.midX() / world.width, box.minY() / world.height});
    }
    getPlayer()->setOnParrotFlag([this] { completeMountain(); });
}

void LayerGameplayMain::completeMountain() {
    if (GameData::mountains.mountain_index > 0)
        ADManager::getInstance().showInterstitial(placements::kReachTheTop);
    callParrotToFlag();

    // Copied before the index goes up, because the chest and the card still need the name of the
    // mountain just climbed.
    const std::string name = GameData::getCurrentMountain().name;
    GameData::general.score_last = getPlayerScore();
    ++GameData::mountains.mountain_index;
    getBaseDelegate()->onGameplayMountainComplete();
    brv::runDelayedCallback(this, kChestDelaySeconds, [this, name] { offerChest(name); });
}

void LayerGameplayMain::callParrotToFlag() {
    const Vec2 flag = content_node->convertToNodeSpace(getPlayer()->getParrotFlagPosition());
    // On a screen 800 high, the parrot starts 800 to the right of the flag and 200 above it.
    const Vec2 offScreen = flag + Vec2{1, 0.25f} * getContentSize().height;
    ObjectGameplayParrot* parrot = createParrot(offScreen);
    parrot->setAnimation(0, "animation_parrot_on", false);
    parrot->runAction(moveTo(1.25f, flag).eased(ease::sineOut));
}

void LayerGameplayMain::offerChest(const std::string& mountainName) {
    auto* chest = add<LayerUIFullscreenMountainBox>(brv::kTopmost);
    chest->show();
    chest->setOnSendGems(
        [this, chest] { getBaseDelegate()->onGameplayUpdateGems(chest->getReward(), chest->getGemPosition()); });
    // Watching the video and declining it both lead on to the card, so the ceremony continues
    // either way.
    const Callback<> goOn = [this, mountainName] { showSummitCard(mountainName); };
    chest->setOnWatchAdCallback(goOn);
    chest->setOnCancelCallback(goOn);
}

void LayerGameplayMain::showSummitCard(const std::string& mountainName) {
    _summitCard = content_node->add<ObjectGameplayMountainInfo>(brv::kTopmost);
    _summitCard->prepare(getHeight(), mountainName);
    _summitCard->setPosition(getPlayer()->getPosition() + content_node->getContentSize().at(0, 0.1f));
    // Only from here on can a tap reach onInput() and start the farewell.
    brv::runDelayedCallback(this, kCardTapDelaySeconds, [this] { background_button->setTouchEnabled(true); });
}

void LayerGameplayMain::showMountainTransitEnd() {
    if (_summitCard)
        _summitCard->destroy();
    // The index has already moved on, so this is the name of the next mountain.
    _sky->prepareNext(GameData::getCurrentMountain().name);
    _sky->setOnTransit([this] { jumpToNextMountain(); });
    playSound("sfx_jump_down");

    content_node->runAction(scaleTo(kPullBackSeconds, kPullBackScale * content_node->getScale()).eased(ease::sineOut));
    // The parrot is looked up when the delay is over, as it may be gone by then.
    brv::runDelayedCallback(this, kParrotStaysSeconds, [this] {
        if (ObjectGameplayParrot* parrot = getParrot())
            parrot->flyAwayFromFlag();
    });

    stopMusic(kFarewellFadeSeconds);
}

void LayerGameplayMain::jumpToNextMountain() {
    constexpr int kBehindTheSummit = -10;
    // The end of the run is timed from the start of the jump and does not wait for the jump to
    // report back.
    brv::runDelayedCallback(this, kJumpDownSeconds, [this] { getBaseDelegate()->onGameplayEnd(); });
    getPlayer()->performJump();
    getPlayer()->setLocalZOrder(kBehindTheSummit);
}
