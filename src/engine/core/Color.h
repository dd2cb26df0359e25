#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// The nearest 8-bit channel to a value on the scale of 0 to 255.
constexpr std::uint8_t toChannel(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is not constexpr.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 255.f) + 0.5f) : 0;
}

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color3 rgb() const { return {r, g, b}; }

    /// Tints one colour with another.
    constexpr Color4 operator*(Color4 other) const {
        constexpr auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    constexpr bool operator==(const Color4&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4 toBytes() const {
        return {toChannel(r * 255), toChannel(g * 255), toChannel(b * 255), toChannel(a * 255)};
    }
};

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kRed{255, 0, 0};

} // namespace engine
