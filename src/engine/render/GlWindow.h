#pragma once

#include "engine/render/Image.h"

#include <memory>

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 2 context, which is current from then on. What cannot be made is reported by a
/// `std::runtime_error`.
class GlWindow {
public:
    /// Keeps SDL's video system running.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// `flags` are SDL's window flags.
    GlWindow(const std::string& title, PixelSize size, std::uint32_t flags);
    ~GlWindow();

    /// A context that needs no display.
    static std::unique_ptr<GlWindow> offscreen(PixelSize size);

    SDL_Window* handle() const { return _window.get(); }

private:
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace engine
