#pragma once

#include "support/Game.h"

namespace test {

inline void restartAndFall(Game& game) {
    game.advance(1);
    game.tapPicture("button_restart");
    game.awaitScene();
    game.playToGameOver();
}

/// For the parts that come by chance: falls again and again until the game over shows the picture.
inline void fallUntilShown(Game& game, std::string_view picture) {
    constexpr int kMostRuns = 30;
    game.playToGameOver();
    for (int run = 1; run < kMostRuns && !findPicture(picture); ++run)
        restartAndFall(game);
    Game::require(findPicture(picture) != nullptr, std::string(picture));
}

} // namespace test
