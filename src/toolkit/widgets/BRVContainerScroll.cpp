/*
 * Moves a container inside a box by touch, animated scroll or inertia, with one ScrollAxis for
 * each direction. The touch callbacks record flags, time and velocity, while the container itself
 * moves in update and in the scrollTo calls. Each update first refreshes the bounds, then lets a
 * held finger, an animated scroll or coasting decide, in that order. prepare has to come first, as
 * it collapses the bounds onto the resting position; a subclass widens them before it calls this
 * update.
 */
#include "toolkit/widgets/BRVContainerScroll.h"

#include <algorithm>

namespace brv {

using namespace engine;

namespace {

/// As a fraction of the box's side along the drag.
constexpr float kMinimalDistance = 0.04f;
/// Past an end, the spring takes over below this many overscroll allowances a second.
constexpr float kSettleSpeed = 0.05f;

void widenToInclude(ScrollAxis& axis, float position) {
    axis.bound_min = std::min(axis.bound_min, position);
    axis.bound_max = std::max(axis.bound_max, position);
}

} // namespace

void BRVContainerScroll::prepare() {
    ScrollSurface::prepare();
    const Vec2 rest = getContentSize().centre();
    _x.bound_min = _x.bound_max = rest.x;
    _y.bound_min = _y.bound_max = rest.y;
}

void BRVContainerScroll::onTouchBegin(const TouchData& touch) {
    if (!touch.inside)
        return;
    // A cancelled touch never reported its end.
    if (getTouches().size() == 1)
        touch_passed = false;
    touch_active = true;
    touch_time = 0;
    _x.velocity = _y.velocity = 0;
}

void BRVContainerScroll::onTouchMove(const TouchData& touch) {
    if (!touch_active)
        return;

    const Vec2 travelled = touch.position - touch.start;
    const Size minimal = getContentSize() * kMinimalDistance;
    if (scrollsX()) {
        _x.measureVelocity(touch.delta.x, touch_time);
        // Tested on each axis apart and latched by |=, so going back does not undo it. In a box
        // 500 wide the finger has to go beyond 20.
        touch_passed |= std::abs(travelled.x) > minimal.width;
    }
    if (scrollsY()) {
        _y.measureVelocity(touch.delta.y, touch_time);
        touch_passed |= std::abs(travelled.y) > minimal.height;
    }
    touch_moved = true;
    touch_time = 0;
    if (_settings.stopAutoScroll)
        _x.auto_scroll = _y.auto_scroll = false;
}

void BRVContainerScroll::onTouchEnd(const TouchData&) {
    _x.dropOutwardVelocity();
    _y.dropOutwardVelocity();
    // The end of one finger ends the drag for the others too: their moves are ignored until a
    // touch begins inside.
    touch_active = false;
    touch_passed = false;
}

void BRVContainerScroll::update(float seconds) {
    refreshEdges();
    const bool autoScrolling = _x.auto_scroll || _y.auto_scroll;
    if (const auto touch = holdingTouch(autoScrolling))
        followFinger(*touch, seconds);
    else if (autoScrolling)
        glide(seconds);
    else
        coast(seconds);
}

void BRVContainerScroll::scrollToX(float fraction, bool immediately) {
    if (!scrollsX())
        return;
    // Being virtual, this lets a subclass fit its bounds first, so the fraction is applied to the
    // current range. Zero seconds adds no elapsed time.
    update(0);
    getContainer()->setPositionX(_x.scrollTo(getContainer()->getPosition().x, fraction, immediately));
}

void BRVContainerScroll::scrollToY(float fraction, bool immediately) {
    if (!scrollsY())
        return;
    update(0);
    getContainer()->setPositionY(_y.scrollTo(getContainer()->getPosition().y, fraction, immediately));
}

float BRVContainerScroll::overscrollAllowance() const {
    return _overscrollFraction * std::max(getContentSize().width, getContentSize().height);
}

void BRVContainerScroll::refreshEdges() {
    const Vec2 rest = getContentSize().centre();
    // Keeps the resting position within the bounds, whatever a subclass set. A minimum of 50 and a
    // maximum of -10 around a centre of 50, as from content shorter than the box, both become 50,
    // leaving nothing to scroll.
    widenToInclude(_x, rest.x);
    widenToInclude(_y, rest.y);

    const Vec2 position = getContainer()->getPosition();
    if (scrollsX())
        _x.noteEdges(position.x);
    if (scrollsY())
        _y.noteEdges(position.y);
}

void BRVContainerScroll::followFinger(const TouchData& touch, float seconds) {
    touch_time += seconds;
    if (!touch_moved || (_needsMinimalDistance && !touch_passed))
        return;
    // Marks the movement as used, so one delta does not move the container again on the next step.
    touch_moved = false;

    const auto [x, y] = getContainer()->getPosition();
    const float allowance = overscrollAllowance();
    getContainer()->setPosition(scrollsX() ? _x.drag(x, touch.delta.x, allowance) : x,
                                scrollsY() ? _y.drag(y, touch.delta.y, allowance) : y);
}

void BRVContainerScroll::glide(float seconds) {
    const auto [x, y] = getContainer()->getPosition();
    getContainer()->setPosition(scrollsX() ? _x.glide(x, seconds) : x, scrollsY() ? _y.glide(y, seconds) : y);
}

void BRVContainerScroll::coast(float seconds) {
    const auto [x, y] = getContainer()->getPosition();
    const float settleSpeed = kSettleSpeed * overscrollAllowance();
    // Runs both axes whatever the direction; onTouchMove measures no velocity on one that does not
    // scroll.
    getContainer()->setPosition(_x.coast(x, seconds, settleSpeed), _y.coast(y, seconds, settleSpeed));
}

} // namespace brv
