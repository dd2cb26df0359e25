#pragma once

#include "gameplay/layers/LayerGameplayBase.h"
#include "support/Harness.h"

namespace test {

/// Plays the running scene's climb as a person does: it watches the free hand and taps the screen.
/// Each move returns whether it came off.
class TestClimber {
public:
    enum class Timing {
        /// Taps as soon as the rock is within reach, which is never perfect.
        Early,
        /// Waits until the hand is over the rock's centre.
        Exact,
    };

    explicit TestClimber(Harness& harness) : _harness(harness) {}

    /// The climb of the running scene, or null.
    static LayerGameplayBase* climb();

    /// Waits until the climb takes taps, taps to start, and waits for the swing.
    [[nodiscard]] bool start();
    /// Grabs the next rock of the main path, first starting if need be, and waits until he has arrived.
    [[nodiscard]] bool grabNext(Timing timing = Timing::Exact);
    [[nodiscard]] bool grabNext(int count, Timing timing = Timing::Exact);
    /// The same for any rock within his span.
    [[nodiscard]] bool grab(const ObjectGameplayRock* rock, Timing timing = Timing::Exact);
    /// Climbs until he holds a rock at that height, or the final rock.
    [[nodiscard]] bool climbTo(int metres);
    [[nodiscard]] bool climbToTop();
    /// Taps when no rock is within reach, and waits until the fall is over.
    [[nodiscard]] bool miss();

    void tapScreen();

    /// The highest rock of the main path that the hand will pass.
    static ObjectGameplayRock* nextRock();

private:
    /// The rock that a tap would grab now.
    static const ObjectGameplayRock* rockInReach();
    bool startIfIdle();

    Harness& _harness;
};

} // namespace test
