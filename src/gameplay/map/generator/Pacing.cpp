#include "gameplay/map/generator/Pacing.h"

#include "engine/core/Random.h"

namespace pacing {

namespace {
// From the start of one step to the start of the next.
constexpr float kShortestSeconds = 0.1f;
constexpr float kLongestSeconds = 0.3f;
} // namespace

int goalOfStep(int step, int wallHeight) {
    return step < kSteps - 1 ? step * wallHeight / kSteps : wallHeight;
}

float drawPause(float stepSeconds) {
    const float left = engine::random::real(kShortestSeconds, kLongestSeconds) - stepSeconds;
    return left < 0 ? kShortestSeconds : left;
}

} // namespace pacing
