/*
 * Checks how StepClock cuts frames into steps of at most 1/60 s while game time keeps up.
 */
#include "desktop/StepClock.h"

#include <gmock/gmock.h>

#include <numeric>

using desktop::StepClock;
using namespace testing;

namespace {

TEST(StepClockTest, GameTimeKeepsUpInShortStepsAtAnyFrameRate) {
    for (const int hertz : {15, 45, 59, 60, 75, 144, 360}) {
        StepClock clock;
        float total = 0;
        for (int frame = 0; frame < hertz; ++frame) {
            // At 15 Hz a frame is worth four full steps; at 360 Hz it still gets at least one, a
            // shorter one.
            const std::vector<float> steps = clock.stepsFor(1.f / static_cast<float>(hertz));
            ASSERT_THAT(steps, AllOf(Not(IsEmpty()), Each(Le(1.f / 60)))) << hertz;
            total = std::accumulate(steps.begin(), steps.end(), total);
        }
        EXPECT_NEAR(total, 1, 0.003f) << hertz;
    }
}

TEST(StepClockTest, JitterDoesNotSplitFrames) {
    StepClock clock;
    // Each frame counts as exactly 1/60 s although it is up to 2 ms off.
    for (const float jitter : {0.001f, -0.0015f, 0.0005f, -0.001f, 0.002f})
        EXPECT_THAT(clock.stepsFor(1.f / 60 + jitter), ElementsAre(1.f / 60));
}

TEST(StepClockTest, AStallIsNotMadeUp) {
    StepClock clock;
    // The 30 s are cut off at the limit, and the next frame owes nothing of the rest.
    EXPECT_THAT(clock.stepsFor(30), SizeIs(StepClock::kMostStepsPerFrame));
    EXPECT_THAT(clock.stepsFor(1.f / 60), SizeIs(1));
}

} // namespace
