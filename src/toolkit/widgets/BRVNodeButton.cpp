/*
 * Makes a sprite act as a button. Touches with id 0 become the press, move and release callbacks,
 * and mouse movement becomes hover in and out. The touch handlers and the public scale calls all
 * end in showPressed, which animates only when the state changes. The functions at the end build a
 * button from a record or a layout.
 */
#include "toolkit/widgets/BRVNodeButton.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace brv {

namespace {
constexpr int kPressAnimationTag = 111111;
/// One move of more than this share of the button's size is a drag.
constexpr float kDragShare = 0.01f;
} // namespace

void BRVNodeButton::prepare() {
    BRVInputTouch::prepare(this);
    setTouchListenForSwipe(false);
    setTouchListenForTouch(true);
    setOnTouchBegin([this](const TouchData& touch) { pressBegan(touch); });
    setOnTouchMove([this](const TouchData& touch) { pressMoved(touch); });
    setOnTouchEnd([this](const TouchData& touch) { pressEnded(touch); });

    BRVInputMouse::prepare(this);
    setOnMouseMoved([this] { pointerMoved(); });

    // A later prepare keeps the first rest scale. The button may be shrunk at that moment, and
    // reading the scale again would make the small size permanent.
    if (!rest_scale)
        rest_scale = {getScaleX(), getScaleY()};
}

void BRVNodeButton::scaleUp() {
    showPressed(true);
}

void BRVNodeButton::scaleDown() {
    showPressed(false);
}

void BRVNodeButton::setTouchScale(float scale) {
    setTouchScaleX(scale);
    setTouchScaleY(scale);
}

void BRVNodeButton::pressBegan(const TouchData& touch) {
    moved = false;
    if (touch.id != 0)
        return;
    showPressed(touch.inside);
    (touch.inside ? on_button_pressed : on_button_pressed_outside)(this);
}

void BRVNodeButton::pressMoved(const TouchData& touch) {
    if (touch.id != 0)
        return;
    // A button of 200 by 100 allows 2 across and 1 up or down. Passing either limit once is
    // enough, and the flag then stays set until a touch begins.
    const Size slack = getContentSize() * kDragShare;
    if (std::abs(touch.delta.x) > slack.width || std::abs(touch.delta.y) > slack.height)
        moved = true;
    // Sliding off the button brings back the rest size, and sliding on again shrinks it.
    showPressed(touch.inside);
    on_button_pressed_move(this);
}

void BRVNodeButton::pressEnded(const TouchData& touch) {
    if (touch.id != 0)
        return;
    if (!touch.inside)
        return on_button_released_outside(this);
    // The button returns to rest even when a drag cancels the release callback.
    scaleDown();
    if (!(move_cancel_enabled && moved))
        on_button_released(this);
}

void BRVNodeButton::pointerMoved() {
    // Comparing with the stored state gives one callback for each crossing of the edge, not one
    // for each mouse move.
    if (!getTouchEnabled() || is_inside(this, {getMouseX(), getMouseY()}) == hovered)
        return;
    hovered = !hovered;
    (hovered ? on_button_hover_in : on_button_hover_out)(this);
}

void BRVNodeButton::showPressed(bool pressed) {
    // Moves ask for the same look again and again, and the first test keeps them from restarting
    // the animation. Without a rest scale, before prepare, there is nothing to scale from.
    if (scaled == pressed || !animation_enabled || !rest_scale)
        return;
    scaled = pressed;
    // Always worked out from the rest scale, so interrupted animations can't add up: a rest scale
    // of 2 gives 1.9 when pressed at 0.95.
    const Vec2 scale = *rest_scale * (pressed ? animation_scale : 1);
    stopActionByTag(kPressAnimationTag);
    runAction(scaleTo(animation_time, scale.x, scale.y).eased(ease::sineOut).tagged(kPressAnimationTag));
}

// The record has no field for a release outside; that callback must be set on the button itself.
BRVNodeButton* createButton(const brv_button& record, bool centre) {
    auto* button = create<BRVNodeButton>();
    button->setOnButtonPressed(record.press);
    button->setOnButtonPressedOutside(record.press_out);
    button->setOnButtonPressedMove(record.press_move);
    button->setOnButtonReleased(record.release);
    button->setOnButtonHoverIn(record.hover_in);
    button->setOnButtonHoverOut(record.hover_out);
    set(button, record, centre);
    // Must follow set, which may scale the sprite to the record's size. Otherwise the rest scale
    // would be the unfitted one.
    button->prepare();
    return button;
}

BRVNodeButton* addButton(Node* parent, const std::string& file, const SpriteLayout& layout, Callback<> release) {
    brv_button record{layout.toRecord(file)};
    record.release = [action = std::move(release)](BRVNodeButton*) { action(); };
    BRVNodeButton* button = createButton(record, layout.centre);
    parent->addChild(button, layout.z);
    return button;
}

} // namespace brv
