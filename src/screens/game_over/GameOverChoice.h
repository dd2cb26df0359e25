#pragma once

#include <deque>
#include <functional>

enum class GameOverPart { NONE, POSTAGE, DUNGEON, GIFT, QUESTS, ADS, FOLLOW, SHARE, BUTTONS };

/// Everything that decides what a game over shows.
struct GameOverFacts {
    /// From the saved state, the clock and the ads.
    static GameOverFacts gather(int score);

    int score = 0;
    int best = 0;
    bool firstGameOver = false;
    bool firstMountain = false;
    bool allFollowed = false;
    /// A parcel is ordered, or the player can afford one.
    bool post = false;
    /// The key is ready, or a started cave is still open.
    bool cave = false;
    bool chestReady = false;
    bool questDone = false;
    bool video = false;
};

/// Answers true with the given probability.
using Chance = std::function<bool(double)>;

/// In the order of their entrances: the buttons, then up to two panels or one social part.
std::deque<GameOverPart> chooseGameOverParts(const GameOverFacts& facts, const Chance& chance);
