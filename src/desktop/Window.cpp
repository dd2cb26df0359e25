#include "desktop/Window.h"

#include "engine/core/Files.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <stdexcept>

using namespace engine;

namespace desktop {

namespace {

constexpr PixelSize kAspect{9, 16};
/// Leaves room for the title bar.
constexpr int kPercentOfScreen = 90;
constexpr int kUsualRefreshHertz = 60;

/// With no display SDL settles for a driver that shows nothing, which is only of use to someone who asked for it.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked))
        throw std::runtime_error("cannot open the display: there is no X11 or Wayland session");
}

PixelSize fitScreen() {
    SDL_Rect screen{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int unit = std::min(screen.w / kAspect.width, screen.h / kAspect.height) * kPercentOfScreen / 100;
    return {kAspect.width * unit, kAspect.height * unit};
}

GlWindow openWindow(std::optional<PixelSize> size) {
    // A finger must not count twice, as a touch and as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const GlWindow::Video video;
    requireDisplay();
    return {"Tarno Zuvir", size.value_or(fitScreen()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

} // namespace

Window::Window(std::optional<PixelSize> size) : _window(openWindow(size)) {
    // The size that was asked for sets the frame's shape, whatever the window manager has made of it.
    const float pixelsPerPoint = sizeInPixels().toSize().height / sizeInPoints().toSize().height;
    _frame = Letterbox::frameFor(size.value_or(fitScreen()).toSize() * pixelsPerPoint);

    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // Now, so that a driver's failure is a failure to start, and the first pictures are prefetched.
    Gpu::getInstance();
}

Window::~Window() {
    Gpu::shutDown();
}

Letterbox Window::letterbox() const {
    return {_frame, sizeInPixels()};
}

Vec2 Window::toFractions(int x, int y) const {
    const Size size = sizeInPoints().toSize();
    return {(static_cast<float>(x) + 0.5f) / size.width, (static_cast<float>(y) + 0.5f) / size.height};
}

float Window::refreshSeconds() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode);
    return 1.f / static_cast<float>(mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshHertz);
}

void Window::setIcon(const std::string& picture) {
    std::optional<Image> icon = Image::decode(files::read(picture).value_or(""));
    if (!icon)
        return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              4 * icon->width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(handle(), surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    const Letterbox box = letterbox();
    _renderer.begin(box.picture(), box.view());
    Director::getInstance().draw(_renderer);
    Gpu::getInstance().drawFrame(_renderer.drawList(), box.window);
    _renderer.end();
    SDL_GL_SwapWindow(handle());
}

PixelSize Window::sizeInPoints() const {
    PixelSize size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

PixelSize Window::sizeInPixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

} // namespace desktop
