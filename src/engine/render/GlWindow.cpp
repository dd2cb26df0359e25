/*
 * Opens an SDL window and an OpenGL ES 2 context for it, and throws with SDL's own message when a
 * step fails. The video system starts first, then the window, then the context, and the order of
 * the members undoes this in reverse. When the constructor throws, the members made so far are
 * released in the same way.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

GlWindow::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open the display");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, PixelSize size, std::uint32_t flags)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it makes the window, so they must be set before it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags | SDL_WINDOW_OPENGL));
    if (!_window)
        fail("cannot open a window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        fail("cannot start OpenGL ES 2");
}

GlWindow::~GlWindow() = default;

std::unique_ptr<GlWindow> GlWindow::offscreen(PixelSize size) {
    // Set before the constructor starts the video system, which picks its driver then. The
    // override beats the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing would read the events that SDL turns signals into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<GlWindow>("", size, SDL_WINDOW_HIDDEN);
}

} // namespace engine
