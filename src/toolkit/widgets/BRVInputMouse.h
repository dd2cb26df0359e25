#pragma once

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

namespace brv {

/// The mouse of a node. Our hosts deliver the mouse as touches, so this part stays silent.
class BRVInputMouse {
public:
    using MouseCallback = engine::Callback<const engine::MouseButton&>;

    void prepare(engine::Node* /*owner*/) {}

    std::vector<engine::MouseButton> getPressedButtons() const { return pressed_buttons; }
    float getMouseX() const { return mouse_x; }
    float getMouseY() const { return mouse_y; }
    float getMouseScrollX() const { return mouse_scroll_x; }
    float getMouseScrollY() const { return mouse_scroll_y; }

    void setMouseEnabled(bool value) { mouse_enabled = value; }
    bool getMouseEnabled() const { return mouse_enabled; }

    void setOnMousePressed(MouseCallback function) { on_pressed = std::move(function); }
    MouseCallback getOnMousePressed() const { return on_pressed; }
    void setOnMouseReleased(MouseCallback function) { on_released = std::move(function); }
    MouseCallback getOnMouseReleased() const { return on_released; }
    void setOnMouseMoved(engine::Callback<> function) { on_moved = std::move(function); }
    engine::Callback<> getOnMouseMoved() const { return on_moved; }
    void setOnMouseScrolled(engine::Callback<> function) { on_scroll = std::move(function); }
    engine::Callback<> getOnMouseScrolled() const { return on_scroll; }

protected:
    ~BRVInputMouse() = default;

private:
    std::vector<engine::MouseButton> pressed_buttons;
    bool mouse_enabled = true;
    float mouse_x = 0;
    float mouse_y = 0;
    float mouse_scroll_x = 0;
    float mouse_scroll_y = 0;
    MouseCallback on_pressed;
    MouseCallback on_released;
    engine::Callback<> on_moved;
    engine::Callback<> on_scroll;
};

} // namespace brv
