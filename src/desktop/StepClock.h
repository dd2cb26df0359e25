#pragma once

#include <optional>

namespace desktop {

/// Cuts real time into steps of the game. No step is longer than 1/60 s, so that a slow frame cannot jump over
/// something that the game watches for.
class StepClock {
public:
    static constexpr float kLongestStep = 1.f / 60;
    /// After a longer stall the game loses the time, and the player does not lose the climb.
    static constexpr int kMostStepsPerFrame = 6;

    void addElapsed(float seconds);
    /// The length of the next step, until the game has caught up.
    std::optional<float> takeStep();

private:
    float _owed = 0;
};

} // namespace desktop
