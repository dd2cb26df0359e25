/*
 * Gets a wall ready to climb and moves the camera along it. A stored map is rebuilt at once.
 * Otherwise calculateMap() generates the rocks in steps, with pauses between them for the loading
 * screen, and saves the result. Both ways meet in calculateStart(), which places the climber, sets
 * the first view and then calls onLoadComplete() for the subclasses. Each camera call first moves
 * the culling centre to the given rock, so the active part of the wall follows the climber.
 */
#include "gameplay/map/LayerGameplayBaseMap.h"

#include "engine/core/Clock.h"
#include "game_state/GameData.h"
#include "game_state/GameUtil.h"
#include "gameplay/map/LayerGameplayLoading.h"
#include "gameplay/map/ObjectGameplayTop.h"
#include "gameplay/map/RockChoice.h"
#include "gameplay/map/generator/Pacing.h"
#include "gameplay/map/generator/RockPathGenerator.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/NodeActions.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

// Where the camera shows the climber's rock, in fractions of the play area.
constexpr Vec2 kGroundStartView{0.3f, 0.875f};
constexpr Vec2 kHangingStartView{0.43f, 0.425f};
constexpr Vec2 kClimbingView{0.5f, 0.375f};
/// How far the view leans towards the next rock.
constexpr float kLookAhead = 0.1f;

constexpr float kCameraSeconds = 0.38f;
constexpr float kJumpWaitSeconds = 0.5f;
constexpr float kJumpCameraSeconds = 0.57f;

/// Who has finished the first mountain is asked for a rating at the foot of the next.
constexpr int kRatingMountainIndex = 1;
constexpr float kRatingDelaySeconds = 0.9f;

/// As a share of the climber's width.
constexpr float kParrotWidth = 0.2f;

Wall currentWall(bool cave) {
    if (cave)
        return {GameData::dungeon.height, GameData::dungeon.skin, true};
    const auto& mountain = GameData::getCurrentMountain();
    return {mountain.height, mountain.skin, false};
}

} // namespace

void LayerGameplayBaseMap::prepare() {
    BRVNodeLayer::prepare(brv::getDeviceSize());
    _world.emplace(content_node, currentWall(isInCave()));
    // The player must exist before load(): the generator starts from his position, and
    // calculateStart() moves him to his rock.
    _cullingCentre = createPlayer()->getPosition();
    load();
}

void LayerGameplayBaseMap::prepareSkin() {
    if (_player)
        _player->prepareSkin();
}

void LayerGameplayBaseMap::onLoadComplete(bool) {}

void LayerGameplayBaseMap::onExit() {
    // The world exists only after prepare(), so a layer that was never prepared has nothing to
    // release or save.
    if (!_world)
        return;
    // Parked objects are outside the tree, so taking down the tree does not reach them.
    _world->releaseParked();
    GameData::save();
}

ObjectGameplayTop* LayerGameplayBaseMap::findSummit() const {
    // Looks through active objects only. A summit that is parked far from the climber is not
    // found, and the result is null.
    for (ObjectGameplayBase* object : _world->others.active())
        if (auto* summit = dynamic_cast<ObjectGameplayTop*>(object))
            return summit;
    return nullptr;
}

ObjectGameplayPlayer* LayerGameplayBaseMap::createPlayer() {
    if (_player)
        _player->removeFromParent();
    _player = content_node->add<ObjectGameplayPlayer>(kPlayerZ);
    _player->setPlayerDungeon(isInCave());
    _player->prepare();
    return _player;
}

ObjectGameplayParrot* LayerGameplayBaseMap::createParrot(Vec2 position) {
    if (_parrot)
        _parrot->removeFromParent();
    _parrot = content_node->add<ObjectGameplayParrot>(kPlayerZ);
    // Beside a climber 150 wide, the parrot is 30 wide.
    _parrot->prepare(position, kParrotWidth * _player->getBoundingBox().size.width);
    return _parrot;
}

void LayerGameplayBaseMap::load() {
    if (const std::optional<MapContent> content = _mapFile.read()) {
        _world->build(*content);
        calculateStart();
    } else {
        // With no stored map to read, generation starts from nothing, which the null rock stands
        // for.
        calculateMap(nullptr);
    }
}

void LayerGameplayBaseMap::save() {
    _mapFile.write(_world->content());
    onSaveComplete();
}

void LayerGameplayBaseMap::calculateMap(const ObjectGameplayRock* from) {
    calculateLoadingStep();
    const double startedAt = Clock::steadySeconds();

    // Each step makes a new generator. What carries over is the world, the last rock and the step
    // number, which sets the next goal.
    RockPathGenerator generator(*_world, _player->getPosition(), GameData::mountains.mountain_index);
    const ObjectGameplayRock* rock = generator.climb(from, pacing::goalOfStep(_loadingStep, getHeight()));

    if (rock->getRockFinal()) {
        // Jumping to the last step closes the loading screen, even if the final rock came sooner
        // than planned.
        _loadingStep = pacing::kSteps;
        calculateLoadingStep();
        // Saved before the top is added, so the top made here is not part of the written content.
        save();
        _world->createNewTopRelative(rock);
        calculateStart();
    } else {
        ++_loadingStep;
        // The pointer holds: nothing removes a rock of the main path before the start.
        brv::runDelayedCallback(this, pacing::drawPause(static_cast<float>(Clock::steadySeconds() - startedAt)),
                                [this, rock] { calculateMap(rock); });
    }
}

void LayerGameplayBaseMap::calculateLoadingStep() {
    if (!_loading) {
        _loading = add<LayerGameplayLoading>(brv::kTopmost);
        _loading->prepare(isInCave());
    }
    // Steps below kSteps update the picture. At kSteps the pointer is cleared and the screen
    // destroyed, so a later call would create a new one.
    if (_loadingStep < pacing::kSteps)
        _loading->prepareStep(isInCave(), _loadingStep);
    else
        std::exchange(_loading, nullptr)->destroy();
}

void LayerGameplayBaseMap::calculateStart() {
    _currentRock = chooseStartRock(getActiveRocks());
    _player->setPosition(_currentRock->getPosition());

    const bool firstVisit = !std::exchange(GameData::getCurrentMountain().ground_showed, true);
    // A cave always begins on the ground, a mountain only on its first visit. After that the
    // climber starts out hanging.
    const bool groundStart = firstVisit || isInCave();
    if (firstVisit && !isInCave() && GameData::mountains.mountain_index == kRatingMountainIndex)
        askForRating();
    if (groundStart)
        startOnGround();
    else
        _player->performIdle(ObjectGameplayPlayer::IDLE_HANGING);

    calculateCameraInitial(_currentRock, groundStart);
    // Comes last because subclasses start the run or move the view from here, and the first view
    // must not overwrite theirs.
    onLoadComplete(groundStart);
}

void LayerGameplayBaseMap::startOnGround() {
    _player->performIdle(ObjectGameplayPlayer::IDLE_STANDING);
    _world->createNewBotRelative(_currentRock);

    // The parrot on his shoulder is part of the climber. This one takes its place when he jumps.
    createParrot(content_node->convertToNodeSpace(_player->getParrotShoulderPosition()))->setVisible(false);
    _player->setOnParrotOff([parrot = _parrot] {
        if (parrot)
            parrot->flyAwayFromPlayer();
    });
}

void LayerGameplayBaseMap::askForRating() {
    // Taps are off until the request has been shown, so the climb cannot begin just before it
    // appears.
    background_button->setTouchEnabled(false);
    brv::runDelayedCallback(this, kRatingDelaySeconds, [this] {
        GameUtil::showRate();
        background_button->setTouchEnabled(true);
    });
}

void LayerGameplayBaseMap::calculateOptimizations(bool cull) {
    if (cull)
        _world->cullAround(_cullingCentre);
    else
        _world->bringBackAll();
}

Vec2 LayerGameplayBaseMap::viewShowing(Vec2 point, Vec2 fractions) const {
    // Gives the world node's position, for an anchor in its middle and a scale of 1. With layer
    // and world both 400 by 800, point (200, 1500) and fractions (0.5, 0.375) give (200, 400) +
    // (200, 300) - (200, 1500) = (200, -800). The world's lower left corner is then at (0, -1200),
    // and the point shows at (200, 300).
    return getContentSize().centre() + content_node->getContentSize().at(fractions.x, fractions.y) - point;
}

Vec2 LayerGameplayBaseMap::initialView(const ObjectGameplayRock* rock, bool groundStart) const {
    return viewShowing(rock->getPosition(), groundStart ? kGroundStartView : kHangingStartView);
}

void LayerGameplayBaseMap::calculateCameraInitial(const ObjectGameplayRock* rock, bool groundStart) {
    // Culling comes before the move, so the objects near the rock are in the tree when the view
    // reaches them.
    _cullingCentre = rock->getPosition();
    calculateOptimizations(true);
    content_node->setPosition(initialView(rock, groundStart));
}

void LayerGameplayBaseMap::calculateCamera(const ObjectGameplayRock* rock, bool fromGround) {
    _cullingCentre = rock->getPosition();
    calculateOptimizations(true);

    // A side of 1 puts the rock at 0.4 of the width instead of 0.5, which leaves more room to its
    // right.
    const Vec2 lean{kLookAhead * sideOfNextRock(getActiveRocks(), rock), 0};
    // The view's y falls as the climber rises, so the smaller value wins below: if the world is at
    // -800 and a lower rock asks for -750, it stays at -800.
    Vec2 view = viewShowing(rock->getPosition(), kClimbingView - lean);
    // The view never scrolls back down.
    view.y = std::min(view.y, content_node->getPosition().y);

    // After a start from the ground the camera waits 0.5 seconds for the jump and then takes 0.57
    // to follow. Other moves start at once.
    const Action move = moveTo(fromGround ? kJumpCameraSeconds : kCameraSeconds, view).eased(ease::sineOut);
    content_node->runAction(fromGround ? sequence({delay(kJumpWaitSeconds), move}) : move);
}
