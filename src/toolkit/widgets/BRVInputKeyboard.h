#pragma once

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

namespace brv {

/// Gives a node the keyboard. Derive from it beside the node class, and call `prepare` once.
class BRVInputKeyboard {
public:
    using KeyCallback = engine::Callback<const engine::KeyCode&>;

    void prepare(engine::Node* owner);

    std::vector<engine::KeyCode> getPressedKeys() const { return pressed_keys; }

    void setKeyboardEnabled(bool value) { keyboard_enabled = value; }
    bool getKeyboardEnabled() const { return keyboard_enabled; }
    /// Whether a press is kept from the nodes below.
    void setKeyboardSwallowEnabled(bool value) { keyboard_swallow_enabled = value; }
    bool getKeyboardSwallowEnabled() const { return keyboard_swallow_enabled; }

    void setOnKeyboardPressed(KeyCallback function) { on_pressed = std::move(function); }
    KeyCallback getOnKeyboardPressed() const { return on_pressed; }
    void setOnKeyboardReleased(KeyCallback function) { on_released = std::move(function); }
    KeyCallback getOnKeyboardReleased() const { return on_released; }

protected:
    ~BRVInputKeyboard() = default;

private:
    void keyPressed(engine::KeyEvent& event);
    void keyReleased(engine::KeyCode code);

    std::vector<engine::KeyCode> pressed_keys;
    bool keyboard_enabled = true;
    bool keyboard_swallow_enabled = true;
    KeyCallback on_pressed;
    KeyCallback on_released;
};

} // namespace brv
