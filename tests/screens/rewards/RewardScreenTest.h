#pragma once

#include "engine/scene/Weak.h"
#include "game_state/GameData.h"
#include "game_state/GameUtil.h"
#include "screens/framework/Rewards.h"
#include "support/EngineTest.h"
#include "support/Finders.h"
#include "support/ScriptedKit.h"
#include "support/TrackedEvents.h"

namespace test {

/// A new game with scripted videos. The owner of the screen only takes notes and, unlike the scenes, leaves the
/// screen open, so that the screen's own guards are what is tested.
class RewardScreenTest : public EngineTest {
protected:
    using Outcome = ScriptedAds::Outcome;

    explicit RewardScreenTest(const HarnessOptions& options = {}) : EngineTest(options) {
        kit.start(*this);
        GameData::load();
    }

    GemsCallback noteGains() {
        return [this](int gems, const engine::Vec2&) { gains.push_back(gems); };
    }

    void tapPicture(std::string_view part, int times = 1) {
        const engine::Sprite* picture = findPicture(part);
        ASSERT_TRUE(picture) << part;
        for (int i = 0; i < times; ++i)
            tap(picture);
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

    ScriptedKit kit;
    std::vector<int> gains;
};

} // namespace test
