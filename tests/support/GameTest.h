#pragma once

#include "support/EngineTest.h"
#include "support/Game.h"
#include "support/TrackedEvents.h"

namespace test {

/// The fixture of the whole-game tests. Each of them also fails when the game asks for an asset that is not there.
class GameTest : public ::testing::Test, public Game {
protected:
    using Game::Game;

    void TearDown() override { EXPECT_THAT(missingAssets(), ::testing::IsEmpty()); }
};

} // namespace test
