/*
 * Checks as a table which parts chooseGameOverParts() queues for given facts about the player and
 * the run. Chance is passed in as a function, so a case fixes its own luck and the result is
 * repeatable without a scene.
 */
#include "screens/game_over/GameOverChoice.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using enum GameOverPart;

struct Case {
    const char* name;
    // Facts that a case does not name keep their defaults.
    GameOverFacts facts;
    /// The chances that come off.
    std::set<double> lucky;
    // Leaves out the leading BUTTONS, which the test adds itself; an empty queue therefore means
    // the buttons alone.
    std::deque<GameOverPart> afterButtons;
};

// A chance is identified by its odds: 0.5 brings the social part, or the quest instead of a video
// under the post; 0.2 lets the cave beat the post; 0.3 turns sharing into following. The scores
// probe the limits: 80 of 100 is good and 79 is not, while 85 is poor against a best of 120 but
// good against 121.
const Case kCases[] = {
    {"the first game over", {.firstGameOver = true, .post = true, .cave = true, .chestReady = true}, {0.5}, {}},
    {"nothing on offer", {}, {}, {QUESTS, NONE}},
    {"a video under the quest", {.video = true}, {}, {QUESTS, ADS}},
    {"the post", {.post = true}, {0.2}, {POSTAGE, QUESTS}},
    {"the cave", {.cave = true}, {}, {DUNGEON, QUESTS}},
    {"the post mostly beats the cave", {.post = true, .cave = true}, {}, {POSTAGE, QUESTS}},
    {"the cave now and then", {.post = true, .cave = true}, {0.2}, {DUNGEON, QUESTS}},
    {"a video under the post", {.post = true, .video = true}, {}, {POSTAGE, ADS}},
    {"or the quest instead", {.post = true, .video = true}, {0.5}, {POSTAGE, QUESTS}},
    {"a done quest beats the video", {.cave = true, .questDone = true, .video = true}, {}, {DUNGEON, QUESTS}},
    {"the chest beats both", {.post = true, .chestReady = true, .questDone = true, .video = true}, {}, {POSTAGE, GIFT}},

    {"a good run", {.score = 80, .best = 100, .video = true}, {0.5}, {SHARE}},
    {"a good run, asked to follow", {.score = 80, .best = 100}, {0.5, 0.3}, {FOLLOW}},
    {"a good run, nothing to follow", {.score = 80, .best = 100, .allFollowed = true}, {0.5, 0.3}, {SHARE}},
    {"a poor run", {.score = 79, .best = 100}, {0.5}, {FOLLOW}},
    {"a poor run, nothing to follow", {.score = 79, .best = 100, .allFollowed = true}, {0.5}, {QUESTS, NONE}},
    {"a best of 120 is not high", {.score = 85, .best = 120}, {0.5}, {FOLLOW}},
    {"a best of 121 is", {.score = 85, .best = 121}, {0.5}, {SHARE}},
    {"never social on the first mountain", {.firstMountain = true}, {0.5}, {QUESTS, NONE}},
    {"nor in place of the chest", {.chestReady = true}, {0.5}, {QUESTS, GIFT}},
    {"nor of a done quest", {.questDone = true}, {0.5}, {QUESTS, QUESTS}},
    {"nor of the cave", {.cave = true}, {0.5}, {DUNGEON, QUESTS}},
};

TEST(GameOverChoiceTest, QueuesTheButtonsAndThenWhatIsOnOffer) {
    for (const Case& each : kCases) {
        std::deque<GameOverPart> expected = each.afterButtons;
        expected.push_front(BUTTONS);
        // Doubles are compared exactly, so the table has to write the same odds as the code that
        // asks for them.
        EXPECT_EQ(chooseGameOverParts(each.facts, [&](double odds) { return each.lucky.contains(odds); }), expected)
            << each.name;
    }
}

} // namespace
