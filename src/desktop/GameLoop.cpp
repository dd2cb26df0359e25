#include "desktop/GameLoop.h"

#include "desktop/Window.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/services/Application.h"

#include <SDL.h>

#include <numeric>
#include <thread>

using namespace engine;

namespace desktop {

namespace {

/// A signal that another thread takes does not wake the wait for events, so it times out.
constexpr int kBackgroundWaitMilliseconds = 200;
/// A little short of the whole period, so that where the swap does wait for the display, no frame is missed.
constexpr double kLeastShareOfRefresh = 0.97;

} // namespace

GameLoop::GameLoop(Window& window, Application& application)
    : _window(window), _application(application), _input(window), _frameStart(Clock::steadySeconds()) {}

void GameLoop::run() {
    const Director& director = Director::getInstance();
    while (!director.isEnding()) {
        if (SDL_Event event; SDL_PollEvent(&event))
            handle(event);
        else if (_inBackground)
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        else
            playFrame();
    }
    setInBackground(true);
}

void GameLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        return Director::getInstance().end();
    if (event.type != SDL_WINDOWEVENT)
        return _input.handle(event);

    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
    default: break;
    }
}

void GameLoop::setInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground)
        return;
    if (inBackground) {
        _input.cancelTouches();
        _application.enterBackground();
    } else {
        _application.enterForeground();
        _frameStart = Clock::steadySeconds();
    }
}

void GameLoop::playFrame() {
    const double previousStart = std::exchange(_frameStart, Clock::steadySeconds());
    const std::vector<float> steps = _steps.stepsFor(static_cast<float>(_frameStart - previousStart));
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        _input.deliverMoves(*step / std::accumulate(step, steps.end(), 0.f));
        Director::getInstance().step(*step);
    }
    _window.present();
    awaitDisplay();
}

void GameLoop::awaitDisplay() const {
    // The swap does not wait in a covered window, nor on a virtual display.
    const double due = _frameStart + kLeastShareOfRefresh * _window.refreshSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(due - Clock::steadySeconds()));
}

} // namespace desktop
