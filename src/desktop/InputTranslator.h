#pragma once

#include "engine/input/InputListener.h"

#include <map>

union SDL_Event;

namespace desktop {

class Window;

/// Turns the window's events into the game's input: the left mouse button and fingers are touches, Escape is the back
/// key.
class InputTranslator {
public:
    explicit InputTranslator(const Window& window) : _window(window) {}

    void handle(const SDL_Event& event);
    void cancelTouches();

private:
    /// A device, and one of its fingers.
    using Pointer = std::pair<std::int64_t, std::int64_t>;

    // `place` is in fractions of the window.
    void press(Pointer pointer, engine::Vec2 place);
    void move(Pointer pointer, engine::Vec2 place);
    void release(Pointer pointer, engine::Vec2 place);
    int lowestFreeId() const;

    const Window& _window;
    std::map<Pointer, engine::Touch> _touches;
};

} // namespace desktop
