#pragma once

#include "engine/input/InputListener.h"
#include "engine/scene/Node.h"

#include <optional>

namespace brv {

/// Gives a node touches and swipes. Derive from it beside the node class, and call `prepare` once.
class BRVInputTouch {
public:
    /// Points are in the space of the owner's parent.
    struct TouchData {
        int id = 0;
        /// Since this touch's previous event.
        engine::Vec2 delta;
        engine::Vec2 start;
        engine::Vec2 position;
        bool inside = false;
        float max_force = 0;
        float force = 0;
        float force_ratio = 0;
    };
    using TouchCallback = engine::Callback<const TouchData&>;

    void prepare(engine::Node* owner);

    /// Whether a point of world space lies in the owner's box, as stretched by the touch scales.
    bool is_inside(const engine::Node* owner, engine::Vec2 location) const;

    /// The touches that began inside and are still down, in order of arrival.
    std::vector<TouchData> getTouches() const { return touches; }

    void setTouchEnabled(bool value) { touch_enabled = value; }
    bool getTouchEnabled() const { return touch_enabled; }
    void setTouchInsideCheckX(bool value) { inside_check_x = value; }
    bool getTouchInsideCheckX() const { return inside_check_x; }
    void setTouchInsideCheckY(bool value) { inside_check_y = value; }
    bool getTouchInsideCheckY() const { return inside_check_y; }
    void setTouchListenForTouch(bool value) { listen_for_touch = value; }
    bool getTouchListenForTouch() const { return listen_for_touch; }
    void setTouchListenForSwipe(bool value) { listen_for_swipe = value; }
    bool getTouchListenForSwipe() const { return listen_for_swipe; }
    /// Whether a touch that begins inside is kept from the nodes below.
    void setTouchSwallowTouch(bool value) { swallow_touch = value; }
    bool getTouchSwallowTouch() const { return swallow_touch; }
    /// Whether a swipe ends the tracking of its touch.
    void setTouchSwallowSwipe(bool value) { swallow_swipe = value; }
    bool getTouchSwallowSwipe() const { return swallow_swipe; }
    void setTouchScaleX(float value) { scale_x = value; }
    float getTouchScaleX() const { return scale_x; }
    void setTouchScaleY(float value) { scale_y = value; }
    float getTouchScaleY() const { return scale_y; }

    /// Also hears of touches that begin outside; the other callbacks do not.
    void setOnTouchBegin(TouchCallback function) { on_touch_begin = std::move(function); }
    TouchCallback getOnTouchBegin() const { return on_touch_begin; }
    void setOnTouchEnd(TouchCallback function) { on_touch_end = std::move(function); }
    TouchCallback getOnTouchEnd() const { return on_touch_end; }
    void setOnTouchMove(TouchCallback function) { on_touch_move = std::move(function); }
    TouchCallback getOnTouchMove() const { return on_touch_move; }
    void setOnSwipe(TouchCallback function) { on_swipe = std::move(function); }
    TouchCallback getOnSwipe() const { return on_swipe; }
    void setOnSwipeUp(TouchCallback function) { on_swipe_up = std::move(function); }
    TouchCallback getOnSwipeUp() const { return on_swipe_up; }
    void setOnSwipeDown(TouchCallback function) { on_swipe_down = std::move(function); }
    TouchCallback getOnSwipeDown() const { return on_swipe_down; }
    void setOnSwipeLeft(TouchCallback function) { on_swipe_left = std::move(function); }
    TouchCallback getOnSwipeLeft() const { return on_swipe_left; }
    void setOnSwipeRight(TouchCallback function) { on_swipe_right = std::move(function); }
    TouchCallback getOnSwipeRight() const { return on_swipe_right; }

protected:
    ~BRVInputTouch() = default;

    std::vector<TouchData> touches;

private:
    void touchBegan(const engine::Node* owner, const engine::Touch& touch, engine::InputListener& listener);
    void touchMoved(const engine::Node* owner, const engine::Touch& touch);
    void touchEnded(const engine::Node* owner, const engine::Touch& touch);

    void measure(TouchData& record, const engine::Node* owner, const engine::Touch& touch) const;
    std::optional<TouchData> follow(const engine::Node* owner, const engine::Touch& touch);
    void forget(int id);
    void reportSwipes(const TouchData& record);

    bool touch_enabled = true;
    bool inside_check_x = true;
    bool inside_check_y = true;
    bool listen_for_touch = true;
    bool listen_for_swipe = true;
    bool swallow_touch = true;
    bool swallow_swipe = true;
    float scale_x = 1;
    float scale_y = 1;
    TouchCallback on_touch_begin;
    TouchCallback on_touch_end;
    TouchCallback on_touch_move;
    TouchCallback on_swipe;
    TouchCallback on_swipe_up;
    TouchCallback on_swipe_down;
    TouchCallback on_swipe_left;
    TouchCallback on_swipe_right;
};

} // namespace brv
