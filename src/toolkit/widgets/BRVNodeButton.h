#pragma once

#include "toolkit/widgets/BRVInputMouse.h"
#include "toolkit/widgets/BRVInputTouch.h"
#include "toolkit/widgets/Builders.h"

namespace brv {

/// A sprite that the first finger can press. It shrinks a little while it is held, and makes no sound of its own.
class BRVNodeButton : public engine::Sprite, public BRVInputMouse, public BRVInputTouch {
public:
    using ButtonCallback = engine::Callback<BRVNodeButton*>;

    /// Call once the sprite has its final scale: that is the one it returns to after a press.
    void prepare();

    /// Takes the pressed look.
    void scaleUp();
    /// Goes back to rest.
    void scaleDown();

    /// Stretches the area that takes touches, both ways.
    void setTouchScale(float scale);

    void setButtonAnimationEnabled(bool value) { animation_enabled = value; }
    bool getButtonAnimationEnabled() const { return animation_enabled; }
    /// Whether a touch that has been dragged no longer counts as a press, as suits a button in a scrolling list.
    void setButtonMoveCancelEnabled(bool value) { move_cancel_enabled = value; }
    bool getButtonMoveCancelEnabled() const { return move_cancel_enabled; }
    void setButtonAnimationTime(float value) { animation_time = value; }
    float getButtonAnimationTime() const { return animation_time; }
    void setButtonAnimationScale(float value) { animation_scale = value; }
    float getButtonAnimationScale() const { return animation_scale; }

    void setOnButtonHoverIn(ButtonCallback function) { on_button_hover_in = std::move(function); }
    ButtonCallback getOnButtonHoverIn() const { return on_button_hover_in; }
    void setOnButtonHoverOut(ButtonCallback function) { on_button_hover_out = std::move(function); }
    ButtonCallback getOnButtonHoverOut() const { return on_button_hover_out; }
    void setOnButtonPressed(ButtonCallback function) { on_button_pressed = std::move(function); }
    ButtonCallback getOnButtonPressed() const { return on_button_pressed; }
    void setOnButtonPressedMove(ButtonCallback function) { on_button_pressed_move = std::move(function); }
    ButtonCallback getOnButtonPressedMove() const { return on_button_pressed_move; }
    void setOnButtonPressedOutside(ButtonCallback function) { on_button_pressed_outside = std::move(function); }
    ButtonCallback getOnButtonPressedOutside() const { return on_button_pressed_outside; }
    void setOnButtonReleased(ButtonCallback function) { on_button_released = std::move(function); }
    ButtonCallback getOnButtonReleased() const { return on_button_released; }
    void setOnButtonReleasedOutside(ButtonCallback function) { on_button_released_outside = std::move(function); }
    ButtonCallback getOnButtonReleasedOutside() const { return on_button_released_outside; }

private:
    void pressBegan(const TouchData& touch);
    void pressMoved(const TouchData& touch);
    void pressEnded(const TouchData& touch);
    void pointerMoved();
    void showPressed(bool pressed);

    std::optional<engine::Vec2> rest_scale;
    bool scaled = false;
    bool hovered = false;
    bool moved = false;
    bool animation_enabled = true;
    bool move_cancel_enabled = false;
    float animation_time = 0.075f;
    float animation_scale = 0.95f;
    ButtonCallback on_button_hover_in;
    ButtonCallback on_button_hover_out;
    ButtonCallback on_button_pressed;
    ButtonCallback on_button_pressed_move;
    ButtonCallback on_button_pressed_outside;
    ButtonCallback on_button_released;
    ButtonCallback on_button_released_outside;
};

struct brv_button : brv_sprite {
    BRVNodeButton::ButtonCallback press;
    BRVNodeButton::ButtonCallback press_move;
    BRVNodeButton::ButtonCallback press_out;
    BRVNodeButton::ButtonCallback release;
    BRVNodeButton::ButtonCallback hover_in;
    BRVNodeButton::ButtonCallback hover_out;
};

BRVNodeButton* createButton(const brv_button& record, bool centre = false);

/// The short form, as `addSprite` is for sprites: a button that acts on release.
BRVNodeButton* addButton(engine::Node* parent, const std::string& file, const SpriteLayout& layout,
                         engine::Callback<> release = nullptr);

} // namespace brv
