/*
 * Builds, measures and inverts 2D transforms kept as two axis vectors and an origin.
 */
#include "engine/core/Affine.h"

#include <algorithm>

namespace engine {

Affine Affine::compose(Vec2 translation, float degrees, Vec2 scale) {
    const Vec2 along = degrees == 0 ? Vec2{1, 0} : Vec2::fromAngle(degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, translation};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Only the negative parts of the edges reach below or left of the moved origin: edges (3, -1)
    // and (1, 2) give an offset of (0, -1) and a size of 4 by 3.
    const Vec2 toLowerLeft{std::min(across.x, 0.f) + std::min(up.x, 0.f),
                           std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin) + toLowerLeft,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also turns away subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(determinant)) {
        constexpr float kFarAway = 1e9f;
        return {{}, {}, {kFarAway, kFarAway}};
    }
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Uses the inverted axes set above: with a scale of 2 and an origin at 10, the new origin is
    // -5.
    result.origin = -result.applyToOffset(origin);
    return result;
}

} // namespace engine
