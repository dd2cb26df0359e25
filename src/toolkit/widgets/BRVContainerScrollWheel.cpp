#include "toolkit/widgets/BRVContainerScrollWheel.h"

namespace brv {

using namespace engine;

namespace {

/// How far the wheel can be pulled past an end.
constexpr float kOverscrollDegrees = 20;
/// Past an end, the spring takes over below this speed.
constexpr float kSettleDegreesPerSecond = 1;

} // namespace

void BRVContainerScrollWheel::onTouchBegin(const TouchData& touch) {
    if (!touch.inside)
        return;
    touch_active = true;
    touch_time = 0;
    _turn.velocity = 0;
}

void BRVContainerScrollWheel::onTouchMove(const TouchData& touch) {
    if (!touch_active)
        return;
    _turn.measureVelocity(clockwiseStep(touch), std::exchange(touch_time, 0));
    touch_moved = true;
    if (_settings.stopAutoScroll)
        _turn.auto_scroll = false;
}

void BRVContainerScrollWheel::onTouchEnd(const TouchData&) {
    _turn.dropOutwardVelocity();
    touch_active = false;
}

void BRVContainerScrollWheel::update(float seconds) {
    const float rotation = getContainer()->getRotation();
    _turn.noteEdges(rotation);
    getContainer()->setRotation(nextRotation(rotation, seconds));
}

void BRVContainerScrollWheel::scrollToPercentage(float fraction, bool immediately) {
    update(0);
    getContainer()->setRotation(_turn.scrollTo(getContainer()->getRotation(), fraction, immediately));
}

void BRVContainerScrollWheel::scrollToAngle(float degrees, bool immediately) {
    scrollToPercentage(degrees / _turn.range(), immediately);
}

float BRVContainerScrollWheel::angleOf(Vec2 offset) {
    const float degrees = toDegrees(std::atan2(offset.y, offset.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

float BRVContainerScrollWheel::clockwiseStep(const TouchData& touch) const {
    const Vec2 arm = touch.position - getPosition();
    // The short way round, for a finger that crosses the angle of 0.
    return std::remainder(angleOf(arm) - angleOf(arm + touch.delta), 360.f);
}

float BRVContainerScrollWheel::nextRotation(float rotation, float seconds) {
    if (const auto touch = holdingTouch(_turn.auto_scroll)) {
        touch_time += seconds;
        const bool moved = std::exchange(touch_moved, false);
        return moved ? _turn.drag(rotation, clockwiseStep(*touch), kOverscrollDegrees) : rotation;
    }
    return _turn.auto_scroll ? _turn.glide(rotation, seconds) : _turn.coast(rotation, seconds, kSettleDegreesPerSecond);
}

} // namespace brv
