#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A 2D transform, given as where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine compose(Vec2 translation, float degrees, Vec2 scale);

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToOffset(point); }
    /// The smallest upright rectangle round the transformed one.
    Rect bounds(const Rect& rect) const;

    /// A transform that collapses the plane has no inverse; the result then takes every point far off screen.
    Affine inverse() const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
};

} // namespace engine
