#pragma once

#include "engine/core/Affine.h"
#include "engine/render/Image.h"

namespace desktop {

/// The game's frame, as large as fits in the middle of a window. Sizes are in pixels.
struct Letterbox {
    engine::Size frame;
    engine::PixelSize window;

    /// The largest frame within `window` whose shape the screens are laid out for: from 9:21 to 3:4.
    static engine::Size frameFor(engine::Size window);

    /// The part of the window that the frame fills.
    engine::PixelSize picture() const;
    /// From world space to the picture's pixels.
    engine::Affine view() const;
    /// `point` is in fractions of the window, from its top left.
    engine::Vec2 toWorld(engine::Vec2 point) const;
};

} // namespace desktop
