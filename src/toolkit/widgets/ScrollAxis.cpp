/*
 * Works out scrolling along one axis as plain arithmetic, with the position passed in and
 * returned. Velocity, edge flags and the automatic target stay in the struct between steps.
 * Dragging, coasting and the velocity limit trust the flags from the latest noteEdges, so that
 * call has to come first whenever the position or the bounds have changed. A scrollTo that isn't
 * immediate only stores the target, and glide does the moving.
 */
#include "toolkit/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace brv {

namespace {

// Each is the share of the remaining speed or distance that goes in a second.
constexpr float kFrictionRate = 1.475f;
// Any step of 0.02 s or more stops the content completely.
constexpr float kBrakeRate = 50;
constexpr float kSpringRate = 6;

/// A glide snaps to its target from this near.
constexpr float kArrivalDistance = 0.1f;

/// Never passes the target, however long the step.
float approach(float value, float target, float rate, float seconds) {
    // From 0 to 100 at rate 6, a step of 0.05 s covers 0.3 of the way and gives 30.
    return value + (target - value) * std::clamp(rate * seconds, 0.f, 1.f);
}

} // namespace

float ScrollAxis::range() const {
    return std::abs(bound_max - bound_min);
}

float ScrollAxis::positionAt(float fraction) const {
    // With bounds -300 and 0, a fraction of 0.25 is a distance of 75: -225, or -75 when reversed.
    const float distance = range() * (fraction > 0 ? std::min(fraction, 1.f) : 0);
    return reversed ? bound_max - distance : bound_min + distance;
}

void ScrollAxis::noteEdges(float position) {
    beyond_min = position < bound_min;
    beyond_max = position > bound_max;
}

void ScrollAxis::measureVelocity(float step, float seconds) {
    velocity = seconds > 0 ? step / seconds : 0;
    dropOutwardVelocity();
}

void ScrollAxis::dropOutwardVelocity() {
    if ((beyond_min && velocity < 0) || (beyond_max && velocity > 0))
        velocity = 0;
}

float ScrollAxis::scrollTo(float position, float fraction, bool immediately) {
    if (immediately)
        return positionAt(fraction);
    auto_scroll = true;
    auto_scroll_target = fraction;
    return position;
}

float ScrollAxis::drag(float position, float step, float allowance) const {
    if (!isBeyond())
        return position + step;
    const float overshoot = std::abs(position - passedBound());
    // At 50 past the end with an allowance of 200, a step of 10 moves 7.5. An allowance of 0 fails
    // the test, so it never divides.
    return overshoot < allowance ? position + step * (1 - overshoot / allowance) : position;
}

float ScrollAxis::glide(float position, float seconds) {
    const float target = positionAt(auto_scroll_target);
    const float next = approach(position, target, kSpringRate, seconds);
    // Each step covers only a share of what is left, so without this snap the glide might never
    // end.
    if (std::abs(target - next) > kArrivalDistance)
        return next;
    auto_scroll = false;
    return target;
}

float ScrollAxis::coast(float position, float seconds, float settleSpeed) {
    velocity = approach(velocity, 0, isBeyond() ? kBrakeRate : kFrictionRate, seconds);
    // Tested after braking, so the spring can take over in the same step.
    if (isBeyond() && std::abs(velocity) <= settleSpeed)
        return approach(position, passedBound(), kSpringRate, seconds);
    return position + velocity * seconds;
}

} // namespace brv
