#pragma once

#include "desktop/InputTranslator.h"
#include "desktop/StepClock.h"

namespace engine {
class Application;
}

namespace desktop {

/// Runs a started application in a window: input, steps and a picture for each frame of the display.
class GameLoop {
public:
    GameLoop(Window& window, engine::Application& application);

    /// Returns once the window is closed, a signal asks the program to stop, or the game ends itself. The application
    /// has then gone to the background, which is when it saves.
    void run();

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void playFrame();
    void awaitDisplay() const;

    Window& _window;
    engine::Application& _application;
    InputTranslator _input;
    StepClock _steps;
    double _frameStart;
    bool _inBackground = false;
};

} // namespace desktop
