/*
 * Flies the parrot along fixed paths made of Bezier curves, while the skeleton plays a take-off
 * and then a second animation. Both flights go through flyOff, which reports the end and removes
 * the node. Flap sounds come from events in the animation and not from the path.
 */
#include "gameplay/objects/ObjectGameplayParrot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/objects/Style.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;

namespace {
constexpr float kBeatSeconds = 0.75f;
constexpr int kBehindTheWall = -10;
} // namespace

void ObjectGameplayParrot::prepare(Vec2 position, float width) {
    setData(brv::BRVSpineCache::getInstance().getSkeletonData("animation_parrot"));
    update(0);
    setPosition(position);
    fitWidth(this, width);
    setEventListener([this](const std::string& name) {
        if (name == "flap")
            playFlapSound();
    });
}

void ObjectGameplayParrot::flyAwayFromPlayer() {
    setVisible(true);
    setAnimation(0, "animation_parrot_off", false);
    addAnimation(0, "animation_parrot_flying", true);
    // All the curves are built now, so their points count from the place of take-off and not from
    // the end of the curve before. The path takes 4.5 seconds, with a pause of one beat after the
    // first curve and a mirror turn before the last.
    flyOff(sequence({
        curve(kBeatSeconds, {0.25f, 0}, {0.25f, 0.2f}, {0.1f, 0.2f}).eased(ease::sineOut),
        delay(kBeatSeconds),
        curve(kBeatSeconds, {-0.4f, 0.2f}, {-0.65f, 0.7f}, {-0.65f, 0.95f}).eased(ease::sineIn),
        call([this] { setScaleX(-getScaleX()); }),
        curve(3 * kBeatSeconds, {0.1f, 0.45f}, {1.1f, 2.7f}, {1.6f, 2.7f}).eased(ease::sineIn),
    }));
}

void ObjectGameplayParrot::flyAwayFromFlag() {
    setLocalZOrder(kBehindTheWall);
    setAnimation(0, "animation_parrot_off2", false);
    addAnimation(0, "animation_parrot_falling2", false);
    flyOff(sequence({
        curve(kBeatSeconds, {0.25f, 0}, {0.25f, 0.1f}, {0.1f, 0.1f}).eased(ease::sineOut),
        delay(kBeatSeconds),
        curve(kBeatSeconds, {-0.05f, 0.1f}, {-0.15f, -0.15f}, {-0.15f, -0.65f}).eased(ease::sineIn),
    }));
}

void ObjectGameplayParrot::playFlapSound() {
    const int previous = _lastFlapSound;
    // Draws again until the number differs from the last: after a 2, another 2 is dropped and a 1
    // is kept. The initial -1 rules out nothing.
    while (_lastFlapSound == previous)
        _lastFlapSound = random::integer(1, 3);
    playSound(format("sfx_flap_%d", _lastFlapSound));
}

// Needs a parent and the final position. With a parent 1000 high, an end of {0.1, 0.2} lies 100 to
// the right and 200 up.
Action ObjectGameplayParrot::curve(float seconds, Vec2 control1, Vec2 control2, Vec2 end) const {
    const Vec2 start = getPosition();
    const float unit = getParent()->getContentSize().height;
    return bezierTo(seconds, start + control1 * unit, start + control2 * unit, start + end * unit);
}

void ObjectGameplayParrot::flyOff(const Action& flight) {
    runAction(sequence({flight, call([this] { _on_remove(); }), removeSelf()}));
}
