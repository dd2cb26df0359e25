/*
 * Calls the rules of a climb directly, without a scene: how a grab is judged, how it moves a
 * quest, who is offered a revive and when early falls bring back the tutorial. The cases sit on or
 * just beside a limit, so moving one, or swapping an inclusive comparison for a strict one, makes
 * a test fail.
 */
#include "gameplay/layers/ClimbRules.h"

#include <gtest/gtest.h>

using Quests = GameData::QUESTS;

namespace {

TEST(ClimbRulesTest, BothEdgesOfAGrabCountAsInside) {
    EXPECT_EQ(judgeGrab(20, 80, 720), GrabQuality::Perfect);
    EXPECT_EQ(judgeGrab(20.01f, 80, 720), GrabQuality::Plain);
    EXPECT_EQ(judgeGrab(76, 80, 720), GrabQuality::Plain);
    EXPECT_EQ(judgeGrab(76.01f, 80, 720), GrabQuality::OutOfReach);
}

TEST(ClimbRulesTest, EachQuestCountsItsOwnThingUpToItsTarget) {
    struct Case {
        Quests::QUEST_TYPE type;
        GrabTally tally;
        int metres;
        int expected;
    };
    // Everything happens at once in this tally, so a quest that took more than its own share would
    // overshoot: the SCORE quest goes from 5 by 2 to 7.
    constexpr GrabTally kEverything{2, true, true, true};
    for (const Case& each : {Case{Quests::SCORE, kEverything, 0, 7},
                             {Quests::PERFECT, {.perfectShown = true}, 0, 6},
                             {Quests::PERFECT, {2, false, true, true}, 0, 5},
                             {Quests::GEMS, {.gemTaken = true}, 0, 6},
                             {Quests::CHECKPOINT, {.checkpointPassed = true}, 0, 6},
                             {Quests::METERS, kEverything, 3, 3},
                             {Quests::METERS, {}, 99, 8},
                             {Quests::UNKNOWN, kEverything, 99, 5}}) {
        // Starts at 5 of 8. METERS takes the height itself rather than adding it, so 3 metres
        // lower it to 3 and 99 stop at the target of 8; UNKNOWN stays at 5.
        Quests::QUEST quest{.progress = 5, .target = 8, .type = each.type};
        advanceQuest(quest, each.tally, each.metres);
        EXPECT_EQ(quest.progress, each.expected) << "type " << each.type;
    }
}

TEST(ClimbRulesTest, ADescentDoesNotReopenACollectedQuest) {
    Quests::QUEST quest{.progress = 60, .target = 60, .completed = true, .type = Quests::METERS};
    // An open quest would drop to 58 here; a completed one keeps its 60.
    advanceQuest(quest, {}, 58);
    EXPECT_EQ(quest.progress, 60);
}

TEST(ClimbRulesTest, WhoGetsARevive) {
    // A score equal to the minimum is enough. After one revive, either a second chance or being in
    // a cave earns another; after two, both together do not.
    const std::pair<ReviveFacts, bool> cases[] = {
        {{.affordable = true, .score = 3, .minimalScore = 3}, true},
        {{.affordable = true, .score = 2, .minimalScore = 3, .secondChance = 1, .inCave = true}, false},
        {{.affordable = false, .score = 50}, false},
        {{.affordable = true, .revivesTaken = 1, .secondChance = 1}, true},
        {{.affordable = true, .revivesTaken = 1, .secondChance = 0}, false},
        {{.affordable = true, .revivesTaken = 1, .secondChance = 0, .inCave = true}, true},
        {{.affordable = true, .revivesTaken = 2, .secondChance = 1, .inCave = true}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(earnsReviveOffer(each.first), each.second) << "case " << &each - cases;
}

TEST(ClimbRulesTest, TheFourthEarlyFallBringsTheTutorialBack) {
    GameData::GENERAL general{.tutorial = false};
    for (int fall = 0; fall < 3; ++fall)
        countEarlyFall(general, 0, 2);
    // Neither call counts: if one did, it would be the fourth fall and the tutorial would be back
    // already.
    countEarlyFall(general, 0, 3);
    countEarlyFall(general, 1, 0);
    EXPECT_FALSE(general.tutorial);

    countEarlyFall(general, 0, 0);
    EXPECT_TRUE(general.tutorial);
    // The count starts afresh once the tutorial has returned.
    EXPECT_EQ(general.tut_death_num, 0);
}

} // namespace
