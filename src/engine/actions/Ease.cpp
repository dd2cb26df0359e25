#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Makes a back ease overshoot by a tenth of its way.
constexpr float kOvershoot = 1.70158f;
/// The same tenth when the ease has only half of the way to work with.
constexpr float kHalfWayOvershoot = kOvershoot * 1.525f;

/// The ease-out that belongs to an ease-in, and the other way round.
template <class Curve>
float mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}

template <class Curve>
float inThenOut(Curve easeIn, float t) {
    return t < 0.5f ? easeIn(2 * t) / 2 : 0.5f + mirrored(easeIn, 2 * t - 1) / 2;
}

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float backIn(float t) {
    return back(t, kOvershoot);
}

float backOut(float t) {
    return mirrored(backIn, t);
}

float backInOut(float t) {
    return inThenOut([](float half) { return back(half, kHalfWayOvershoot); }, t);
}

float bounceIn(float t) {
    return mirrored(bounceOut, t);
}

float bounceOut(float t) {
    // A drop and three rebounds, each half as long and a quarter as high as the last, timed in units of the drop.
    const float time = t * 2.75f;
    const auto arc = [time](float peakTime, float height) {
        return 1 - height + (time - peakTime) * (time - peakTime);
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 1.f / 4);
    return time < 2.5f ? arc(2.25f, 1.f / 16) : arc(2.625f, 1.f / 64);
}

float bounceInOut(float t) {
    return inThenOut(bounceIn, t);
}

float quarticIn(float t) {
    return t * t * t * t;
}

Ease in(float rate) {
    return [rate](float t) { return t > 0 ? std::pow(t, rate) : 0; };
}

Ease out(float rate) {
    return in(1 / rate);
}

Ease inOut(float rate) {
    return [easeIn = in(rate)](float t) { return inThenOut(easeIn, t); };
}

Ease elasticIn(float period) {
    return [period](float t) {
        if (t <= 0 || period == 0)
            return t;
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    };
}

Ease elasticOut(float period) {
    return [easeIn = elasticIn(period)](float t) { return mirrored(easeIn, t); };
}

Ease elasticInOut(float period) {
    return [easeIn = elasticIn(period)](float t) { return inThenOut(easeIn, t); };
}

} // namespace engine::ease
