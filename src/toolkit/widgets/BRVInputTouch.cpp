#include "toolkit/widgets/BRVInputTouch.h"

#include "toolkit/core/Device.h"

using namespace engine;

namespace brv {

namespace {

/// How far a touch must go to be a swipe, as a share of the frame's longer side.
constexpr float kSwipeShare = 0.1f;

Vec2 inParentSpace(const Node* node, Vec2 location) {
    return node->getParent() ? node->getParent()->convertToNodeSpace(location) : location;
}

} // namespace

void BRVInputTouch::prepare(Node* owner) {
    InputListener& listener = owner->addInputListener();
    listener.onTouchBegan = [this, owner, &listener](const Touch& touch) {
        touchBegan(owner, touch, listener);
        return true;
    };
    listener.onTouchMoved = [this, owner](const Touch& touch) { touchMoved(owner, touch); };
    listener.onTouchEnded = [this, owner](const Touch& touch) { touchEnded(owner, touch); };
    listener.onTouchCancelled = [this](const Touch& touch) { forget(touch.id); };
}

bool BRVInputTouch::is_inside(const Node* owner, Vec2 location) const {
    const Rect box = owner->getBoundingBox();
    const Vec2 offset = inParentSpace(owner, location) - box.centre();
    return (!inside_check_x || std::abs(offset.x) <= box.size.width * scale_x / 2) &&
           (!inside_check_y || std::abs(offset.y) <= box.size.height * scale_y / 2);
}

void BRVInputTouch::touchBegan(const Node* owner, const Touch& touch, InputListener& listener) {
    // A record is left over when the owner was out of the scene as the last touch with this id ended.
    forget(touch.id);
    listener.swallowsTouches = false;
    if (!touch_enabled)
        return;

    TouchData record{.id = touch.id};
    measure(record, owner, touch);
    record.start = record.position;
    if (record.inside) {
        touches.push_back(record);
        listener.swallowsTouches = swallow_touch;
    }
    if (listen_for_touch)
        on_touch_begin(record);
}

void BRVInputTouch::touchMoved(const Node* owner, const Touch& touch) {
    const std::optional<TouchData> record = follow(owner, touch);
    if (!record || !touch_enabled)
        return;
    if (listen_for_swipe)
        reportSwipes(*record);
    if (listen_for_touch)
        on_touch_move(*record);
}

void BRVInputTouch::touchEnded(const Node* owner, const Touch& touch) {
    const std::optional<TouchData> record = follow(owner, touch);
    forget(touch.id);
    if (record && touch_enabled && listen_for_touch)
        on_touch_end(*record);
}

void BRVInputTouch::measure(TouchData& record, const Node* owner, const Touch& touch) const {
    record.position = inParentSpace(owner, touch.location);
    record.inside = is_inside(owner, touch.location);
    record.max_force = touch.maxForce;
    record.force = touch.force;
    record.force_ratio = touch.maxForce > 0 ? touch.force / touch.maxForce : 0;
}

std::optional<BRVInputTouch::TouchData> BRVInputTouch::follow(const Node* owner, const Touch& touch) {
    const auto record = std::ranges::find(touches, touch.id, &TouchData::id);
    if (record == touches.end())
        return std::nullopt;
    const Vec2 previous = record->position;
    measure(*record, owner, touch);
    record->delta = record->position - previous;
    return *record;
}

void BRVInputTouch::forget(int id) {
    std::erase_if(touches, [id](const TouchData& record) { return record.id == id; });
}

void BRVInputTouch::reportSwipes(const TouchData& record) {
    const float threshold = kSwipeShare * std::max(getDeviceSize().width, getDeviceSize().height);
    const auto reportIfFar = [&](float distance, const TouchCallback& direction) {
        if (distance <= threshold)
            return;
        if (swallow_swipe)
            forget(record.id);
        on_swipe(record);
        direction(record);
    };

    const Vec2 travel = record.position - record.start;
    reportIfFar(travel.y, on_swipe_up);
    reportIfFar(-travel.y, on_swipe_down);
    reportIfFar(-travel.x, on_swipe_left);
    reportIfFar(travel.x, on_swipe_right);
}

} // namespace brv
