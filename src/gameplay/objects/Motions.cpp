/*
 * Makes the arrivals, exits, fades and loops that other objects run on their nodes. The arrivals
 * all end in growIn, which takes its target from the node itself, so a node must have its final
 * scale beforehand. The functions that return an Action start nothing; the caller runs it.
 */
#include "gameplay/objects/Motions.h"

using namespace engine;

namespace {

constexpr float kSpringPeriod = 1.25f;
constexpr float kSpringSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.175f;

} // namespace

Ease elasticArrival() {
    return ease::elasticOut(kSpringPeriod);
}

void growIn(Node* node, float seconds, Ease ease, float delay) {
    // The target is read before the scale is set to 0; the other way round the node would grow to
    // nothing.
    const Action grow = scaleTo(seconds, node->getScaleX(), node->getScaleY()).eased(std::move(ease));
    node->setScale(0);
    node->runAction(sequence({engine::delay(delay), grow}));
}

void popIn(Node* node, float seconds, float delay) {
    growIn(node, seconds, ease::backOut, delay);
}

void springIn(Node* node, float delay) {
    growIn(node, kSpringSeconds, elasticArrival(), delay);
}

void shrinkAway(Node* node) {
    node->runAction(sequence({scaleTo(kShrinkSeconds, 0).eased(ease::backIn), removeSelf()}));
}

Action softFade(float seconds, std::uint8_t opacity) {
    return fadeTo(seconds, opacity).eased(ease::sineOut);
}

void fadeUp(Node* node, float seconds, float delay, std::uint8_t opacity) {
    node->setOpacity(0);
    node->runAction(sequence({engine::delay(delay), softFade(seconds, opacity)}));
}

// Ends at the given scale. With scale 2, swell 1.5 and 0.5 seconds it goes 2, 3, 2, 3, 2 and takes
// 2 seconds.
Action heartbeat(float scale, float swell, float seconds) {
    return repeat(
        sequence({scaleTo(seconds, swell * scale).eased(ease::sineOut), scaleTo(seconds, scale).eased(ease::sineOut)}),
        2);
}

void spin(Node* node, float secondsPerTurn, float degrees) {
    node->runAction(forever(rotateBy(secondsPerTurn, degrees)));
}

void bob(Node* node, Vec2 offset, float seconds) {
    node->runAction(forever(
        sequence({moveBy(seconds, offset).eased(ease::sineInOut), moveBy(seconds, -offset).eased(ease::sineInOut)})));
}
