#include "gameplay/layers/ClimbRules.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <limits>

namespace {

/// Share of a rock's width, from its centre, within which a grab is perfect.
constexpr float kPerfectRadius = 0.25f;
/// How far beyond a rock's edge the hand still catches it, as a share of the play area's width.
constexpr float kReachBeyondEdge = 0.05f;

constexpr int kMostRevives = 2;

/// A run that ends with no more than this has not got the knack yet.
constexpr int kBeginnerScore = 2;
constexpr int kEarlyFallsBeforeTutorial = 3;

std::int64_t progressAfter(const GameData::QUESTS::QUEST& quest, const GrabTally& tally, std::int64_t metresProgress) {
    const std::int64_t progress = quest.progress;
    switch (quest.type) {
    case GameData::QUESTS::SCORE: return progress + tally.points;
    case GameData::QUESTS::PERFECT: return progress + tally.perfectShown;
    case GameData::QUESTS::GEMS: return progress + tally.gemTaken;
    case GameData::QUESTS::CHECKPOINT: return progress + tally.checkpointPassed;
    case GameData::QUESTS::METERS: return metresProgress;
    default: return progress;
    }
}

} // namespace

GrabQuality judgeGrab(float distance, float rockWidth, float playAreaWidth) {
    if (distance <= kPerfectRadius * rockWidth)
        return GrabQuality::Perfect;
    return distance <= rockWidth / 2 + kReachBeyondEdge * playAreaWidth ? GrabQuality::Plain : GrabQuality::OutOfReach;
}

void advanceQuest(GameData::QUESTS::QUEST& quest, const GrabTally& tally, std::int64_t metresProgress) {
    // A wave's last quest stays current after it is collected. Set back by a descent, it would pay a second time.
    if (quest.completed)
        return;
    const std::int64_t progress = progressAfter(quest, tally, metresProgress);
    quest.progress =
        static_cast<int>(std::clamp<std::int64_t>(progress, std::numeric_limits<int>::min(), quest.target));
}

bool earnsReviveOffer(const ReviveFacts& facts) {
    if (!facts.affordable || facts.revivesTaken >= kMostRevives)
        return false;
    if (facts.revivesTaken == 0)
        return facts.score >= facts.minimalScore;
    return engine::random::unit() < facts.secondChance || facts.inCave;
}

void countEarlyFall(GameData::GENERAL& general, int mountainIndex, int score) {
    if (mountainIndex != 0 || score > kBeginnerScore)
        return;
    if (general.tut_death_num < kEarlyFallsBeforeTutorial) {
        ++general.tut_death_num;
    } else {
        general.tut_death_num = 0;
        general.tutorial = true;
    }
}
