#pragma once

#include "game_state/GameData.h"

// The rules of a climb, apart from the nodes that show them.

enum class GrabQuality { OutOfReach, Plain, Perfect };

/// `distance` is from the hand to the rock's centre. All three are in pixels.
GrabQuality judgeGrab(float distance, float rockWidth, float playAreaWidth);

/// What one grab earned.
struct GrabTally {
    int points = 0;
    bool perfectShown = false;
    bool gemTaken = false;
    bool checkpointPassed = false;
};

/// `metresProgress` is what a quest for metres now stands at: that one is set, where the others add up.
void advanceQuest(GameData::QUESTS::QUEST& quest, const GrabTally& tally, std::int64_t metresProgress);

struct ReviveFacts {
    /// A video or the free revive is there to pay for it.
    bool affordable = false;
    int revivesTaken = 0;
    int score = 0;
    int minimalScore = 0;
    float secondChance = 0;
    bool inCave = false;
};

/// A run has two revives at most. The first must be earned by score; the second comes by chance, or always in a cave.
bool earnsReviveOffer(const ReviveFacts& facts);

/// A player who keeps falling off the first rocks of the first mountain gets the tutorial again.
void countEarlyFall(GameData::GENERAL& general, int mountainIndex, int score);
