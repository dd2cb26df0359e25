#pragma once

#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace test {

/// The fixture of every test that needs the engine.
class EngineTest : public ::testing::Test, public Harness {
protected:
    using Harness::Harness;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return arg.distance(expected) <= tolerance;
}

/// Matches a point within a hundredth of a pixel.
inline auto isAt(float x, float y) {
    return IsNear(engine::Vec2{x, y}, 0.01f);
}

} // namespace test

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

inline std::ostream& operator<<(std::ostream& out, Color4 color) {
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

inline std::ostream& operator<<(std::ostream& out, Color3 color) {
    return out << withAlpha(color);
}

} // namespace engine
