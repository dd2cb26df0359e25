#pragma once

#include "desktop/Letterbox.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

namespace desktop {

/// The game's window. It keeps the frame that it opened with, and letterboxes that when it is resized.
class Window {
public:
    /// Without a size it is 9:16 and fits the screen. Throws a `std::runtime_error` when there is no display.
    explicit Window(std::optional<engine::PixelSize> size);
    ~Window();

    SDL_Window* handle() const { return _window.handle(); }
    Letterbox letterbox() const;
    /// A place that a mouse event gives, in fractions of the window from its top left.
    engine::Vec2 toFractions(int x, int y) const;
    float refreshSeconds() const;
    /// `picture` names an asset.
    void setIcon(const std::string& picture);

    /// Draws the director's stage and shows it.
    void present();

private:
    engine::PixelSize sizeInPoints() const;
    engine::PixelSize sizeInPixels() const;

    engine::GlWindow _window;
    engine::Size _frame;
    engine::Renderer _renderer;
};

} // namespace desktop
