#pragma once

#include "engine/scene/Weak.h"
#include "game_state/GameUtil.h"
#include "screens/framework/Rewards.h"
#include "support/ScreenTest.h"

namespace test {

/// A new game with scripted videos. The owner of the screen only takes notes and, unlike the scenes, leaves the
/// screen open, so that the screen's own guards are what is tested.
class RewardScreenTest : public ScreenTest {
protected:
    using Outcome = ScriptedAds::Outcome;

    explicit RewardScreenTest(const HarnessOptions& options = {}) : ScreenTest(options) { kit.start(*this); }

    GemsCallback noteGains() {
        return [this](int gems, const engine::Vec2&) { gains.push_back(gems); };
    }

    void tapScreen(int times) {
        for (int i = 0; i < times; ++i)
            tap(scene());
    }

    /// Takes the screen away under a stalled video, which then pays.
    void payAfterRemoving(engine::Node* screen) {
        screen->removeFromParent();
        step();
        kit.finish(Outcome::Pays);
        advance(5);
    }

    std::vector<int> gains;
};

} // namespace test
