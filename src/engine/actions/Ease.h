#pragma once

#include <functional>

namespace engine {

/// Maps the share of an action's time that has passed to the share of its way that it has gone. It takes 0 to 0 and
/// 1 to 1, and may overshoot in between.
using Ease = std::function<float(float)>;

namespace ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float backIn(float t);
float backOut(float t);
float backInOut(float t);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

float quarticIn(float t);

/// t to the power of `rate`.
Ease in(float rate);
/// t to the power of 1 / `rate`.
Ease out(float rate);
Ease inOut(float rate);

/// `period` is the length of one swing as a share of the whole time.
Ease elasticIn(float period);
Ease elasticOut(float period);
Ease elasticInOut(float period);

} // namespace ease
} // namespace engine
