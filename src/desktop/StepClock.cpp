#include "desktop/StepClock.h"

#include <algorithm>

namespace desktop {

namespace {

/// Frames are measured with some jitter. The game may run this far ahead or behind, so that on a display of 60 Hz
/// every frame is exactly one step.
constexpr float kSlack = 0.12f * StepClock::kLongestStep;

} // namespace

std::vector<float> StepClock::stepsFor(float seconds) {
    _owed = std::min(_owed + seconds, kMostStepsPerFrame * kLongestStep);
    std::vector<float> steps;
    while (_owed > kSlack) {
        steps.push_back(_owed >= kLongestStep - kSlack ? kLongestStep : _owed);
        _owed -= steps.back();
    }
    return steps;
}

} // namespace desktop
