/*
 * Fits a frame of fixed shape into a window of any shape, and maps places in the window back to
 * the frame's world space.
 */
#include "desktop/Letterbox.h"

using namespace engine;

namespace desktop {

namespace {
// Width over height.
constexpr float kNarrowestShape = 9.f / 21;
constexpr float kWidestShape = 3.f / 4;
} // namespace

// A window of 1920x1080 gives 810x1080, while 720x1280 lies within both limits and stays whole.
Size Letterbox::frameFor(Size window) {
    return {std::min(window.width, std::round(window.height * kWidestShape)),
            std::min(window.height, std::round(window.width / kNarrowestShape))};
}

PixelSize Letterbox::picture() const {
    // The tighter side sets the scale. At least one pixel remains, so the view can be inverted.
    const float scale = std::min(window.toSize().width / frame.width, window.toSize().height / frame.height);
    const auto pixels = [scale](float length) { return std::max(static_cast<int>(std::lround(length * scale)), 1); };
    return {pixels(frame.width), pixels(frame.height)};
}

Affine Letterbox::view() const {
    const Size size = picture().toSize();
    return Affine::compose({}, 0, {size.width / frame.width, size.height / frame.height});
}

Vec2 Letterbox::toWorld(Vec2 point) const {
    // Measured from the middle, with y turned to run upwards.
    const Vec2 fromCentre = window.toSize().at(point.x - 0.5f, 0.5f - point.y);
    return frame.centre() + view().inverse().apply(fromCentre);
}

} // namespace desktop
