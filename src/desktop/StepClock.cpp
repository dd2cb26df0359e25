#include "desktop/StepClock.h"

#include <algorithm>

namespace desktop {

namespace {

/// Frames are measured with some jitter. The game may run this far ahead or behind, so that on a display of 60 Hz
/// every frame is exactly one step.
constexpr float kSlack = 0.12f * StepClock::kLongestStep;

} // namespace

void StepClock::addElapsed(float seconds) {
    _owed = std::min(_owed + seconds, kMostStepsPerFrame * kLongestStep);
}

std::optional<float> StepClock::takeStep() {
    if (_owed <= kSlack)
        return std::nullopt;
    const float step = _owed >= kLongestStep - kSlack ? kLongestStep : _owed;
    _owed -= step;
    return step;
}

} // namespace desktop
