/*
 * Splits an amount among sprites and flies them along random curves from one point to another.
 * flyObjectsFromTo converts both ends to the parent's space, then for each sprite draws a path,
 * reports its share to onLaunch and starts the flight. randomPath picks the shape and the
 * duration, and spin, fade and shrink borrow that duration so that they finish as the sprite
 * lands.
 */
#include "toolkit/core/FlyingObjects.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "toolkit/core/Chance.h"
#include "toolkit/core/Device.h"
#include "toolkit/widgets/Builders.h"

#include <array>

using namespace engine;

namespace brv {

namespace {

struct Range {
    float low;
    float high;

    float draw() const { return random::real(low, high); }
};

/// How far a path swings out, as a share of the play area's width.
constexpr Range kSpread{0.1f, 0.2f};
constexpr Range kFlightSeconds{0.55f, 0.8f};
constexpr Range kExtraSecondsForALoop{0.1f, 0.3f};
/// Below 1, so a flight starts fast.
constexpr Range kEaseRate{0.7f, 0.8f};
constexpr int kMostSpinDegrees = 140;

/// Control points, as offsets from the start in units of the spread.
struct PathShape {
    Vec2 first;
    Vec2 second;
    bool loops;
};

// The first two shapes repeat one control point and bend to one side; the last two put their
// points on opposite sides. With a spread of 100, the third has its control points at (-150, -250)
// and (300, -150) from the start.
constexpr std::array<PathShape, 4> kPathShapes{{
    {{1, 0.4f}, {1, 0.4f}, false},
    {{-0.4f, -1}, {-0.4f, -1}, false},
    {{-1.5f, -2.5f}, {3, -1.5f}, true},
    {{1.5f, -2.5f}, {-3, -1.5f}, true},
}};

Action randomPath(Vec2 start, Vec2 end) {
    const float spread = kSpread.draw() * getDeviceNormalizedSize().width;
    float seconds = kFlightSeconds.draw();
    // The weights match kPathShapes entry by entry, so the two must change together.
    const PathShape& shape = kPathShapes[static_cast<std::size_t>(chance({0.25, 0.25, 0.25, 0.25}))];
    if (shape.loops)
        seconds += kExtraSecondsForALoop.draw();
    return bezierTo(seconds, start + shape.first * spread, start + shape.second * spread, end);
}

} // namespace

void flyObjectsFromTo(Node* parent, const std::string& file, int zOrder, float height, Color3 color, Vec2 from, Vec2 to,
                      int amount, int mostObjects, bool rotate, bool fade, bool shrink, const Callback<int>& onLaunch,
                      const Callback<int>& onArrive) {
    const int count = std::min(amount, mostObjects);
    const Vec2 start = parent->convertToNodeSpace(from);
    const Vec2 end = parent->convertToNodeSpace(to);

    for (int i = 0; i < count; ++i) {
        const Action path = randomPath(start, end);
        // The last sprite also takes the remainder, so the shares add up to the amount: 10 among 4
        // sprites gives 2, 2, 2 and 4. If either limit is 0 or less, the loop doesn't run and
        // nothing is divided by zero.
        const int share = amount / count + (i == count - 1 ? amount % count : 0);
        onLaunch(share);

        Sprite* sprite = addSprite(parent, file, {.at = start, .height = height, .color = color, .z = zOrder});
        const auto seconds = static_cast<float>(path.duration());
        const int spin = rotate ? random::integer(-kMostSpinDegrees, kMostSpinDegrees) : 0;
        // An effect that is switched off still gets an action, one that ends at full opacity, the
        // present scale or no turn.
        const Action look = together({rotateBy(seconds, static_cast<float>(spin)), fadeTo(seconds, fade ? 0 : 255),
                                      scaleTo(seconds, shrink ? 0 : sprite->getScale())});
        // The look has sineOut on top of the easing that it shares with the path.
        const Action flight = together({path, look.eased(ease::sineOut)}).eased(ease::in(kEaseRate.draw()));
        // The lambda copies onArrive and share, because it runs long after this function has
        // returned.
        sprite->runAction(sequence({flight, call([onArrive, share] { onArrive(share); }), removeSelf()}));
    }
}

} // namespace brv
