#pragma once

#include "desktop/Window.h"
#include "engine/audio/Audio.h"
#include "engine/render/Gpu.h"
#include "support/Harness.h"

#include <cstdlib>

namespace bench {

/// Gives a harness what the real program has besides, and pays for in memory: a window, and sounds that play.
class OnDesktop {
public:
    /// Drawing after every step would make a long game too slow to measure.
    explicit OnDesktop(float secondsBetweenFrames) {
        engine::audio::startOffline(kSoundHertz);
        engine::Scheduler& scheduler = test::Harness::director().scheduler();
        scheduler.schedule("sound", 0,
                           [](float seconds) { engine::audio::render(static_cast<int>(seconds * kSoundHertz)); });
        scheduler.schedule("frame", secondsBetweenFrames, [this](float) { draw(); });
    }
    ~OnDesktop() {
        test::Harness::director().shutDown();
        engine::audio::shutDown();
    }

    void draw() {
        _window.present();
        // A display waits for the frame; off screen nothing does.
        engine::Gpu::getInstance().finish();
    }

private:
    static constexpr int kSoundHertz = 44100;

    static desktop::Window openOffScreen() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return desktop::Window(engine::PixelSize{720, 1280});
    }

    desktop::Window _window = openOffScreen();
};

} // namespace bench
