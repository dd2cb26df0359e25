#pragma once

#include <vector>

namespace desktop {

/// Cuts real time into steps of the game. No step is longer than 1/60 s, so that a slow frame cannot jump over
/// something that the game watches for.
class StepClock {
public:
    static constexpr float kLongestStep = 1.f / 60;
    /// After a longer stall the game loses the time, and the player does not lose the climb.
    static constexpr int kMostStepsPerFrame = 6;

    /// The lengths of the steps that bring the game up to date after a frame of `seconds`.
    std::vector<float> stepsFor(float seconds);

private:
    float _owed = 0;
};

} // namespace desktop
