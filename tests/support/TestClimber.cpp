/*
 * Plays a climb through the same taps that a person would make, stepping the game between them. A
 * move first makes sure that he swings, then watches the distance from the free hand to a rock in
 * every step, taps at the right moment and waits for him to arrive or die. The helpers look the
 * climb and the player up afresh on each call, so they need a running scene with a climb, which
 * `start` waits for.
 */
#include "support/TestClimber.h"

#include "gameplay/map/LayerGameplayLoading.h"
#include "gameplay/objects/Metre.h"
#include "support/Finders.h"

#include <limits>

using namespace engine;

namespace test {

namespace {

/// Longer than the two turns that he may make at the slowest speed.
constexpr float kPatienceSeconds = 10;

ObjectGameplayPlayer* player() {
    return TestClimber::climb()->getPlayer();
}

GrabQuality qualityAt(float distance, const ObjectGameplayRock* rock) {
    return judgeGrab(distance, rock->getBoundingBox().size.width, brv::getDeviceNormalizedSize().width);
}

float handDistance(const ObjectGameplayRock* rock) {
    return player()->getHandPosition().distance(rock->getPosition());
}

// The order matters: before the climb exists `layer` is null, and the checks after it are skipped.
bool takesTaps() {
    const LayerGameplayBase* layer = TestClimber::climb();
    return layer && layer->getCurrentRock() && layer->background_button->getTouchEnabled() &&
           !Harness::director().isInTransition() && !find<LayerGameplayLoading>();
}

} // namespace

LayerGameplayBase* TestClimber::climb() {
    // Asked in every step, so it looks only where the climb can be.
    for (const Node* sceneLayer : runningScene()->getChildren())
        for (Node* child : sceneLayer->getChildren())
            if (auto* layer = dynamic_cast<LayerGameplayBase*>(child))
                return layer;
    return nullptr;
}

void TestClimber::tapScreen() {
    _harness.tap(brv::getDeviceSize().at(0.5f, 0.55f));
}

// A rotation other than 0 is the sign that the swing has begun.
bool TestClimber::start() {
    if (!_harness.advanceUntil(takesTaps))
        return false;
    tapScreen();
    return _harness.advanceUntil([] { return player()->getRotation() != 0; }, kPatienceSeconds);
}

bool TestClimber::startIfIdle() {
    if (!climb() || player()->getPlayerIdle())
        return start();
    // After a revive he is still on his way into the swing.
    return _harness.advanceUntil([] { return player()->getRotation() != 0; }, kPatienceSeconds);
}

// `nextRock` needs a climb and a held rock, so it is asked after `startIfIdle` has succeeded.
bool TestClimber::grabNext(Timing timing) {
    return startIfIdle() && grab(nextRock(), timing);
}

bool TestClimber::grabNext(int count, Timing timing) {
    for (int i = 0; i < count; ++i)
        if (!grabNext(timing))
            return false;
    return true;
}

bool TestClimber::grab(const ObjectGameplayRock* rock, Timing timing) {
    if (!rock)
        return false;
    // The largest float keeps the first distance from counting as a move away.
    float lastDistance = std::numeric_limits<float>::max();
    const auto isTheMoment = [&] {
        const float distance = handDistance(rock);
        // Compares with the last step and stores the new distance in one go: after 30, 20, 25 the
        // third step is the first that leaves.
        const bool leaving = distance > std::exchange(lastDistance, distance);
        const ObjectGameplayRock* inReach = rockInReach();
        // Where another rock is in the way, any moment that gets the right one will do.
        const float slack = rock->getBoundingBox().size.width;
        // Another rock crowds this one if it could be grabbed from a quarter of a width nearer:
        // with a width of 40, a rock 100 away is judged as if at 90.
        const bool crowded = std::ranges::any_of(climb()->getActiveRocks(), [&](const ObjectGameplayRock* other) {
            return other != rock && qualityAt(other->getPosition().distance(rock->getPosition()) - slack / 4, other) !=
                                        GrabQuality::OutOfReach;
        });
        // Both timings need this rock to be the one found in reach. Exact also waits for a perfect
        // grab, but settles for less once the hand moves away or another rock crowds in.
        return inReach == rock &&
               (timing == Timing::Early || leaving || crowded || qualityAt(distance, rock) == GrabQuality::Perfect);
    };
    // Death ends the wait too, so it is asked again afterwards to tell the two endings apart.
    if (!_harness.advanceUntil([&] { return player()->getPlayerDead() || isTheMoment(); }, kPatienceSeconds) ||
        player()->getPlayerDead())
        return false;

    // Copied before the tap, because he has arrived when his position equals it exactly.
    const Vec2 destination = rock->getPosition();
    tapScreen();
    return _harness.advanceUntil([&] { return player()->getPosition() == destination || player()->getPlayerDead(); },
                                 1) &&
           !player()->getPlayerDead();
}

bool TestClimber::climbTo(int metres) {
    if (!startIfIdle())
        return false;
    // The final rock ends the loop at any height, which is why `climbToTop` can ask for the
    // largest int.
    while (climb()->getCurrentRock()->getRockDistance() < metres && !climb()->getCurrentRock()->getRockFinal())
        if (!grabNext())
            return false;
    return true;
}

bool TestClimber::climbToTop() {
    return climbTo(std::numeric_limits<int>::max());
}

bool TestClimber::miss() {
    if (!startIfIdle() || !_harness.advanceUntil([] { return !rockInReach(); }, kPatienceSeconds))
        return false;
    tapScreen();
    // Read straight after the tap, so the result tells whether this tap made him fall. The wait
    // that follows lets the fall play out.
    const bool fell = player()->getPlayerDead();
    _harness.advance(0.8f);
    return fell;
}

ObjectGameplayRock* TestClimber::nextRock() {
    const Vec2 held = climb()->getCurrentRock()->getPosition();
    ObjectGameplayRock* best = nullptr;
    for (ObjectGameplayRock* rock : climb()->getActiveRocks()) {
        // The free hand passes two metres from the held rock, give or take 0.05: if a metre were
        // 100 units, distances between 195 and 205 would count.
        const bool passed = std::abs(held.distance(rock->getPosition()) - 2 * metre()) < 0.05f * metre();
        // Until there is a best rock, the held one sets the height to beat. If none is higher the
        // result is null, which `grab` turns into false.
        if (passed && rock->getRockPath() == 0 && rock->getPosition().y > (best ? best->getPosition() : held).y)
            best = rock;
    }
    return best;
}

const ObjectGameplayRock* TestClimber::rockInReach() {
    for (const ObjectGameplayRock* rock : climb()->getActiveRocks())
        if (qualityAt(handDistance(rock), rock) != GrabQuality::OutOfReach)
            return rock;
    return nullptr;
}

} // namespace test
