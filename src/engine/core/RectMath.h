/*
 * Combines and compares rectangles by their edges. `intersection` and `enclosing` pick a low and a
 * high corner and leave the rest to `rectBetween`, whose clamping keeps sizes from going negative.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

/// Has no area when `high` is not above and right of `low`.
constexpr Rect rectBetween(Vec2 low, Vec2 high) {
    return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

// For x ranges 0 to 4 and 6 to 9 the corners are 6 and 4, so the width is clamped to 0; test the
// result with `hasArea`.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    return rectBetween({std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())},
                       {std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())});
}

// A rectangle without area still counts by its position and can stretch the result.
constexpr Rect enclosing(const Rect& a, const Rect& b) {
    return rectBetween({std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())},
                       {std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())});
}

// A negative margin shrinks. Nothing is clamped here: a margin of -3 turns a width of 4 into -2,
// which `hasArea` rejects.
constexpr Rect grown(const Rect& rect, float margin) {
    return {rect.origin - Vec2{margin, margin}, {rect.size.width + 2 * margin, rect.size.height + 2 * margin}};
}

constexpr bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

/// Unlike for `Rect::intersects`, touching is not enough.
constexpr bool overlap(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

} // namespace engine
