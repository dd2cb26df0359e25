/*
 * Runs a climb from the first tap to the game-over report. A tap enters at `performInput`, which
 * picks a rock in reach or lets the climber fall; `performGrab` moves him there, and
 * `completeGrab` settles what the rock brings once he arrives. A miss, a broken rock or a spin-out
 * leads to `performLose`, then `decideRevive`, and from there to `performRevive` or `performEnd`.
 * `_lost` lets a fall begin only once until a revive clears it, and `_atSummit` stops taps and
 * spin-outs from counting after the last rock.
 */
#include "gameplay/layers/LayerGameplayBase.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game_state/ADManager.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameConfig.h"
#include "game_state/GameUtil.h"
#include "gameplay/layers/Ambience.h"
#include "gameplay/layers/LayerGameplayRevive.h"
#include "gameplay/objects/MetersBanners.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "gameplay/objects/ObjectGameplayRock.h"
#include "gameplay/objects/ObjectTap.h"
#include "gameplay/objects/Style.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Rewards.h"
#include "toolkit/core/NodeActions.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

constexpr float kGrabSeconds = 0.12f;
constexpr float kFallSeconds = 0.75f;
/// In heights of the play area: enough to leave the screen.
constexpr float kFallDepth = 0.75f;
/// The share of the screen's height that takes taps. The edges are left to the system's own gestures.
constexpr float kTapAreaHeight = 0.9f;
// From the end of a run to its game-over screen.
constexpr float kEndSeconds = 0.1f;
constexpr float kEndAfterAdSeconds = 0.4f;
constexpr int kFallSounds = 5;
constexpr double kSpeedKeptByRevive = 0.3;
constexpr float kCrouchSeconds = 0.3f;
/// Far beyond any real run; it keeps a score carried over from a tampered save from overflowing.
constexpr int kMostScore = 999'999'999;

// The target is worked out when the action is built, not when it runs, so build it where the fall
// starts. In a parent 1000 high the node drops by 750.
Action fall(const Node* node) {
    const float depth = kFallDepth * node->getParent()->getContentSize().height;
    return moveTo(kFallSeconds, node->getPosition() - Vec2{0, depth}).eased(ease::sineIn);
}

// Returns true only for a rock marked just now, so a quest for perfect grabs cannot count the same
// rock twice. Checkpoints are never marked.
bool showPerfect(ObjectGameplayRock* rock) {
    if (rock->getRockCheckpoint() || rock->getRockPerfect())
        return false;
    rock->setAsPerfect();
    vibrate(Jolt::Light);
    return true;
}

/// A rock has its special sound only once.
void playGrabSound(ObjectGameplayRock* rock) {
    if (rock->getRockSoundUsed())
        return playSound("sfx_grab");
    rock->setRockSoundUsed(true);

    // The order sets the priority: the last rock, then a checkpoint, then the rest. The gem's
    // sound is the exception, as it plays along with the grab's own.
    if (rock->getRockFinal())
        return playSound("sfx_grab_last");
    if (rock->getRockCheckpoint())
        return playSound("sfx_grab_checkpoint");
    if (rock->getRockGemIndex() == ObjectGameplayRock::kGemTaken)
        playSound("sfx_grab_gem");
    playSound(rock->getRockPerfect() ? "sfx_grab_perfect" : "sfx_grab");
}

} // namespace

void LayerGameplayBase::prepare() {
    // `playAmbient` uses this without a check, so it has to exist before the map is prepared.
    _ambience = add<Ambience>();
    LayerGameplayBaseMap::prepare();
    background_button->setScaleY(kTapAreaHeight);
    background_button->setOnButtonPressed([this](brv::BRVNodeButton*) { performInput(); });
    watchForSpinOut();
}

void LayerGameplayBase::onLoadComplete(bool onGround) {
    const Size layer = getContentSize();
    brv::addSprite(this, "general/shadow.png",
                   {.at = layer.centre(),
                    .width = layer.width,
                    .height = layer.height,
                    .color = GameConfig::getColorForMountainShadow(isInCave()),
                    .opacity = 63,
                    .z = brv::kTopmost - 1});

    // All three start level, so that only rocks above the starting one can score.
    _startDistance = _distance = _bestDistance = getCurrentRock()->getRockDistance();
    // Checkpoints below the start count as passed. If the interval were 50, a start at 120 would
    // give 2, and the next would be counted above 150.
    _checkpointsPassed = _startDistance / kCheckpointInterval;
    _onGround = onGround;
    // A run that goes on from a summit brings its score along.
    _score = std::min(std::exchange(GameData::general.score_last, 0), kMostScore);
    reportProgress();

    if (GameData::mountains.mountain_index > 0)
        playAmbient(0);
}

void LayerGameplayBase::onExit() {
    // Gems are saved as they are taken. If the player quits in mid-climb, the wall must not offer them again, nor
    // forget his checkpoint.
    if (_wallChanged)
        save();
    LayerGameplayBaseMap::onExit();
}

void LayerGameplayBase::resetQuestProgressStart() {
    _questProgressStart = GameData::getCurrentQuest().progress;
}

void LayerGameplayBase::playAmbient(float delay) {
    if (_onGround && !isInCave())
        _ambience->play(GameData::getCurrentMountain().skin, delay);
}

void LayerGameplayBase::killAmbient(bool fade) {
    if (fade)
        _ambience->fadeOut();
    else
        _ambience->stop();
}

void LayerGameplayBase::showMetersLeftLarge(int meters) {
    if (_startBanner)
        return;
    const Size layer = getContentSize();
    _startBanner = add<ObjectGameplayMetersLeftLarge>(brv::kTopmost - 10);
    _startBanner->prepare(meters, 0.08f * layer.height);
    _startBanner->setPosition(layer.at(0.5f, 0.7f));

    _startHint = add<ObjectTap>();
    _startHint->prepare("TAP TO START", 0.04f * layer.height);
    _startHint->setPosition(layer.centre());
}

bool LayerGameplayBase::dismissMetersLeftLarge() {
    if (!_startBanner)
        return false;
    // The pointer is emptied before the banner goes, so a second call returns false at once.
    std::exchange(_startBanner, nullptr)->destroy();
    _startHint->removeFromParent();
    return true;
}

void LayerGameplayBase::performInput() {
    onInput();
    if (_atSummit)
        return;

    // An idle climber is at the start rock's centre, and his first grab is of that rock.
    const bool wasIdle = getPlayer()->getPlayerIdle();
    // Taken before `leaveIdle` sets the climber moving, because both the hand's position and the
    // test in the loop depend on how he was when the tap came.
    if (wasIdle)
        leaveIdle();
    const Vec2 hand = wasIdle ? getPlayer()->getPosition() : getPlayer()->getHandPosition();

    for (ObjectGameplayRock* rock : getActiveRocks()) {
        const GrabQuality quality = judgeGrab(hand.distance(rock->getPosition()), rock->getBoundingBox().size.width,
                                              content_node->getContentSize().width);
        if (quality == GrabQuality::OutOfReach)
            continue;
        // For an idle climber `leaveIdle` has already called the player's `performGrab`, and the
        // short circuit avoids a second call. If the player refuses the grab, the tap is dropped
        // without a fall.
        if (wasIdle || getPlayer()->performGrab(_speedProgress))
            performGrab(rock, quality == GrabQuality::Perfect);
        // The first rock in reach settles the tap; later ones are not looked at.
        return;
    }
    if (!_forgiveMisses)
        performLose(/*animate=*/true);
}

void LayerGameplayBase::leaveIdle() {
    // Up to the run's first tap, the player can change the current quest from the menu.
    if (_reviveCount == 0)
        resetQuestProgressStart();
    // Called even if no rock turns out to be in reach, since it comes before the search.
    getPlayer()->performGrab(_speedProgress);
}

void LayerGameplayBase::performGrab(ObjectGameplayRock* rock, bool perfect) {
    if (rock->getRockFinal())
        background_button->setTouchEnabled(false);
    // A broken rock never becomes the current one, so a revive puts the climber back on the last
    // rock that held.
    if (!rock->getRockBroken())
        setCurrentRock(rock);
    _offFirstRock = !rock->getRockFirst();

    // The result waits until he arrives. `whileAlive` ties it to the rock, which may be gone by
    // then.
    getPlayer()->runAction(sequence({moveTo(kGrabSeconds, rock->getPosition()).eased(ease::sineOut),
                                     call(whileAlive(rock, [this, rock, perfect] { completeGrab(rock, perfect); }))}));
}

void LayerGameplayBase::completeGrab(ObjectGameplayRock* rock, bool perfect) {
    // A broken rock earns nothing: it falls, leaves the wall and takes the climber with it, before
    // any height or score is touched.
    if (rock->getRockBroken()) {
        if (rock->getParent())
            rock->runAction(sequence({fall(rock), removeSelf()}));
        breakAway(rock);
        _wallChanged = true;
        return performLose(/*animate=*/true);
    }
    // Two quick taps can take a broken rock and then the last one. A falling climber plants no flag.
    if (_lost && rock->getRockFinal())
        return;

    // Set before the tally, because `scoreNewHeight` and `passCheckpoint` both read it.
    _distance = rock->getRockDistance();
    // The first grab is of the rock that he starts from, which earns nothing.
    const bool earned = ++_grabCount > 1;
    GrabTally tally;
    // Has to come before `playGrabSound`, which knows a gem by its being taken.
    tally.gemTaken = takeGem(rock);
    tally.points = earned ? scoreNewHeight(perfect) : 0;
    tally.checkpointPassed = passCheckpoint(rock);
    tally.perfectShown = earned && perfect && showPerfect(rock);
    _wallChanged = _wallChanged || tally.gemTaken || tally.checkpointPassed;
    if (rock->getRockFinal())
        reachSummit();
    // With a quest at 30 on the first tap, a start at 100 and a rock at 115, a quest for metres
    // now stands at 45. It sinks again if he climbs down. The sum is made in 64 bits so that it
    // cannot overflow before it is limited to the target.
    advanceQuest(GameData::getCurrentQuest(), tally, std::int64_t{_questProgressStart} + _distance - _startDistance);

    // The exchange makes only the first grab count as leaving the ground, and from then on
    // `playAmbient` does nothing.
    calculateCamera(rock, std::exchange(_onGround, false));
    onGrab(rock);
    reportProgress();
    if (earned)
        playGrabSound(rock);
}

bool LayerGameplayBase::takeGem(ObjectGameplayRock* rock) {
    if (rock->getRockGemIndex() != ObjectGameplayRock::kGemWaiting)
        return false;
    rock->setAsGem(/*taken=*/true);
    _delegate->onGameplayUpdateGems(1, worldPositionOf(rock));
    return true;
}

int LayerGameplayBase::scoreNewHeight(bool perfect) {
    // With a best of 40, a rock at 38 or 40 gives nothing, so going down and up again earns no
    // points.
    if (_distance <= _bestDistance)
        return 0;
    _bestDistance = _distance;
    const int points = perfect ? 2 : 1;
    _score += points;
    _speedProgress += points;
    return points;
}

bool LayerGameplayBase::passCheckpoint(ObjectGameplayRock* rock) {
    // The rock must lie above the mark, not on it. One grab counts one checkpoint at most.
    if (_distance <= kCheckpointInterval * (_checkpointsPassed + 1))
        return false;
    ++_checkpointsPassed;
    _checkpointRock = rock;
    return true;
}

void LayerGameplayBase::reachSummit() {
    if (!isInCave())
        Orvix::trackEvent("level_completed");
    getPlayer()->performFlag();
    _atSummit = true;
    vibrate(Jolt::Heavy);
}

void LayerGameplayBase::reportProgress() {
    _delegate->onGameplayUpdateMeters(getHeight() - _distance);
    _delegate->onGameplayUpdateScore(_score);
}

void LayerGameplayBase::watchForSpinOut() {
    // The callback belongs to this one player object, so `performRevive` has to set it again on
    // the new climber. Spinning round on the first rock is harmless.
    getPlayer()->setOnRotated([this] {
        if (_offFirstRock && !_atSummit)
            performLose(/*animate=*/false);
    });
}

void LayerGameplayBase::performLose(bool animate) {
    // A missed tap and a spin-out can both report the same fall. The first one wins.
    if (std::exchange(_lost, true))
        return;
    playSound(format("sfx_fall_%d", random::integer(1, kFallSounds)));
    background_button->setTouchEnabled(false);
    getPlayer()->performDeath(animate);
    // The revive is decided only after he has fallen out of sight.
    getPlayer()->runAction(sequence({fall(getPlayer()), call([this] { decideRevive(); })}));
}

void LayerGameplayBase::decideRevive() {
    ConfigManager& config = ConfigManager::getInstance();
    if (!earnsReviveOffer({.affordable = isVideoAvailable(placements::kRevive) || GameData::general.free_revive,
                           .revivesTaken = _reviveCount,
                           .score = _score,
                           .minimalScore = config.getMinimalReviveScore(),
                           .secondChance = config.getSecondReviveChance(),
                           .inCave = isInCave()}))
        return performEnd();

    auto* offer = add<LayerGameplayRevive>(brv::kTopmost);
    offer->show(_reviveCount + 1);
    offer->setOnCancelCallback([this] { performEnd(); });
    offer->setOnReviveCallback([this] { performRevive(); });
}

void LayerGameplayBase::performRevive() {
    if (!getCurrentRock())
        return performEnd();
    // Makes his next grab, of the rock he is put back on, a first one again, which earns nothing.
    _grabCount = 0;
    ++_reviveCount;
    _lost = false;
    // The fraction is dropped: 25 becomes 7. The score itself is left whole.
    _speedProgress = static_cast<int>(_speedProgress * kSpeedKeptByRevive);

    ObjectGameplayPlayer* climber = createPlayer();
    climber->performIdle(ObjectGameplayPlayer::IDLE_STANDING);
    // Must be done before `performInput`, which measures an idle climber's reach from his
    // position.
    climber->setPosition(getCurrentRock()->getPosition());
    // He crouches on nothing before the leap, and a tall screen would show it.
    climber->setVisible(false);
    brv::runDelayedCallback(this, kCrouchSeconds, [this] { getPlayer()->setVisible(true); });
    watchForSpinOut();

    background_button->setTouchEnabled(true);
    // Stands in for the player's tap, so that he leaps straight back into the climb.
    // `_reviveCount` has already gone up, which keeps `leaveIdle` from moving the start of the
    // quest's progress.
    performInput();
    Orvix::trackEvent("revive", getMetersLeft() - _distance);
}

void LayerGameplayBase::performEnd() {
    // Comes before `save`, so that the changed counters are in place by then.
    countEarlyFall(GameData::general, GameData::mountains.mountain_index, _score);
    const float wait = showInterstitialIfDue() ? kEndAfterAdSeconds : kEndSeconds;
    brv::runDelayedCallback(this, wait, [this] { reportDeath(); });
    save();
    // Spares `onExit` from saving the same wall again.
    _wallChanged = false;
    event_level_fail();
}

bool LayerGameplayBase::showInterstitialIfDue() const {
    constexpr int kLeastScore = 2;
    ConfigManager& config = ConfigManager::getInstance();
    const int climbed = GameData::getCurrentMountain().height - getMetersLeft() + _distance % kCheckpointInterval;
    const bool pastTheBeginning = GameData::mountains.mountain_index > 0 || climbed > config.getAdsLockHeight();
    // The request for the ad stands last, so none is shown unless enough games, height and score
    // have come together.
    return GameData::general.game_count >= config.getAdsLockFails() && pastTheBeginning && _score >= kLeastScore &&
           ADManager::getInstance().showInterstitial(placements::kGameOver);
}

void LayerGameplayBase::reportDeath() {
    // An equal score counts too. This is settled before the delegate hears of the death, so that
    // `getPlayerSetHighScore` already has its answer.
    _newBest = _score >= GameData::general.score_high;
    if (_newBest) {
        GameData::general.score_high = _score;
        GameUtil::submitHighScore(static_cast<unsigned int>(_score));
    }
    _delegate->onGameplayDeath();
}

void LayerGameplayBase::event_level_fail() {
    // Gives the metres left to the top. With a height of 500, an interval of 50, two checkpoints
    // passed and a rock at 130, it is 400 - 30 = 370.
    Orvix::trackEvent("level_failed", getMetersLeft() - _distance % kCheckpointInterval);
}
