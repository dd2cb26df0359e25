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
    /// Moves each touch by `share` of the way to where its pointer is now. A mouse reports far more often than the game
    /// steps, and the game takes a touch's speed from its move in a step.
    void deliverMoves(float share);
    void cancelTouches();

private:
    /// A device, and one of its fingers.
    using Pointer = std::pair<std::int64_t, std::int64_t>;

    struct Contact {
        /// As the game last heard of it.
        engine::Touch touch;
        engine::Vec2 latest;
    };

    // `place` is in fractions of the window.
    void press(Pointer pointer, engine::Vec2 place);
    void move(Pointer pointer, engine::Vec2 place);
    void release(Pointer pointer, engine::Vec2 place);
    int lowestFreeId() const;

    const Window& _window;
    std::map<Pointer, Contact> _contacts;
};

} // namespace desktop
