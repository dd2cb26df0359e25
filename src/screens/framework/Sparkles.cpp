/*
 * Keeps an endless, tagged action on a node that adds one star after another. Each star then runs
 * by itself: it sinks by its own height while it fades in and out, and removes itself.
 */
#include "screens/framework/Sparkles.h"

#include "engine/core/Random.h"
#include "toolkit/core/NodeActions.h"
#include "toolkit/widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kSparkleTag = 5150;
constexpr float kFadeSeconds = 0.4f;
constexpr float kSinkSeconds = 1;

void addStar(Node* parent, const Sparkles& sparkles) {
    const float height = sparkles.size * random::real(0.2f, 0.4f);
    const Vec2 at{std::lerp(sparkles.from.x, sparkles.to.x, random::unit()),
                  std::lerp(sparkles.from.y, sparkles.to.y, random::unit())};
    Sprite* star =
        brv::addSprite(parent, "ui/ui_star.png", {.at = at, .height = height, .opacity = 0, .z = sparkles.z});

    // Without shrinking, the star scales to the size it already has, so one action serves both
    // cases.
    const Action vanish =
        together({fadeOut(kFadeSeconds), scaleTo(kFadeSeconds, sparkles.shrink ? 0 : star->getScale())});
    star->runAction(moveBy(kSinkSeconds, {0, -height}));
    star->runAction(sequence({fadeIn(kFadeSeconds).eased(ease::sineOut), vanish.eased(ease::sineOut), removeSelf()}));
}

} // namespace

void sparkle(Node* parent, const Sparkles& sparkles) {
    // The gap is drawn once per call, so a node's stars come at an even pace that differs from
    // node to node.
    const Action nextStar = brv::delayedCallback(random::real(0.1f, 0.2f), [=] { addStar(parent, sparkles); });
    parent->stopActionByTag(kSparkleTag);
    parent->runAction(forever(nextStar).tagged(kSparkleTag));
}
