#pragma once

/// A wall is generated in steps, one for each picture of the loading screen.
namespace pacing {

constexpr int kSteps = 10;

/// The metres that the main path must have reached when the step ends.
int goalOfStep(int step, int wallHeight);

/// Seconds until the next step, so that each picture is seen for a moment however fast the machine is.
float drawPause(float stepSeconds);

} // namespace pacing
