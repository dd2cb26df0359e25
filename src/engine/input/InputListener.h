#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {

struct Touch {
    /// The lowest number that no other finger on the screen has; 0 for the first.
    int id = 0;
    /// In world space, which is the frame's pixels.
    Vec2 location;
    float force = 0;
    /// 0 where the device senses no force.
    float maxForce = 0;
};

enum class KeyCode {
    Back = 6,
    Backspace = 7,
    Enter = 10,
};

enum class MouseButton { Left, Right, Middle };

struct KeyEvent {
    KeyCode code;
    /// Set by a listener to keep the event from the listeners below.
    bool stopped = false;
};

/// In units of gravity.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// What a node wants to hear of; see `Node::addInputListener`. Handlers that are left empty are skipped.
struct InputListener {
    /// Returns whether to claim the touch. Only those who claim it hear of the rest of it.
    std::function<bool(const Touch&)> onTouchBegan;
    Callback<const Touch&> onTouchMoved;
    Callback<const Touch&> onTouchEnded;
    Callback<const Touch&> onTouchCancelled;
    /// Keeps a claimed touch from the listeners below. It is read after `onTouchBegan` has returned.
    bool swallowsTouches = false;

    Callback<KeyEvent&> onKeyPressed;
    Callback<KeyEvent&> onKeyReleased;

    Callback<const Acceleration&> onAcceleration;
    /// Typed text, as UTF-8.
    Callback<const std::string&> onText;
};

} // namespace engine
