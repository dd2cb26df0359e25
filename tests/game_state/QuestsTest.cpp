/*
 * Walks through quest waves as a player would and checks when one gives way to the next. A
 * finished wave stays current until increaseWaveIndex leaves it, whereas a wave whose quest index
 * is past its last quest is skipped by merely asking for the current quest. Both ways set the
 * stamp from which the wait for the next wave runs.
 */
#include "GameStateTest.h"
#include "game_state/GameUtil.h"

#include <set>

using namespace testing;

namespace {

using QuestsTest = GameStateTest;
using QUESTS = GameData::QUESTS;

/// Reaches and collects the current quest as the quests screen does.
void collectQuest() {
    QUESTS::QUEST& quest = GameData::getCurrentQuest();
    quest.progress = quest.target;
    EXPECT_TRUE(GameData::getCurrentQuestComplete());
    EXPECT_FALSE(GameData::getCurrentQuestWaveComplete());
    // The wave counts as complete through this flag, not through the progress, so the check above
    // must come before it.
    quest.completed = true;
    QUESTS::WAVE& wave = GameData::getCurrentQuestWave();
    // Holding at 4, the last quest, keeps the finished wave current; 5 would mark it as used up.
    wave.quest_index = std::min(wave.quest_index + 1, 4);
}

TEST_F(QuestsTest, AFinishedWaveStaysCurrentUntilItIsLeft) {
    GameData::increaseWaveIndex();
    EXPECT_EQ(GameData::quests.wave_index, 0) << "a wave that was not started cannot be left";
    EXPECT_EQ(GameData::quests.wave_stamp, 0);

    // Three waves exist at the start; the last two rounds run on waves added on the way, with the
    // reward staying at 50.
    for (const int reward : {20, 30, 40, 50, 50}) {
        for (const auto type : {QUESTS::SCORE, QUESTS::PERFECT, QUESTS::GEMS, QUESTS::CHECKPOINT, QUESTS::METERS}) {
            EXPECT_EQ(GameData::getCurrentQuest().type, type);
            EXPECT_EQ(GameData::getCurrentQuest().reward, reward);
            EXPECT_FALSE(GameData::getCurrentQuestComplete());
            collectQuest();
        }
        GameData::save();
        GameData::load();
        EXPECT_TRUE(GameData::getCurrentQuestWaveComplete());

        // 10,000 seconds outlast the 5,400 of a wave's delay, so a full countdown afterwards
        // proves a new stamp.
        shiftCalendar(10'000);
        GameData::increaseWaveIndex();
        EXPECT_EQ(GameData::getTimeLeftForQuestWave(), 90 * 60);
    }
    EXPECT_EQ(GameData::getNumberOfWave(), 5);
}

TEST_F(QuestsTest, AUsedUpWaveGivesWayToTheNextStoredOneOrToANewOne) {
    GameData::quests.waves[0].quest_index = 5;
    EXPECT_EQ(GameData::getCurrentQuest().target, 250);
    const int stamp = GameUtil::getUnsynchedTime();
    EXPECT_EQ(GameData::quests.wave_stamp, stamp);

    shiftCalendar(60);
    GameData::quests.wave_index = 2;
    GameData::quests.waves[2].quest_index = 5;
    // No stored wave follows index 2, so a new one is made. The stamp is kept, being 60 seconds
    // into its 90 minutes.
    EXPECT_EQ(GameData::getCurrentQuest().reward, 50);
    EXPECT_EQ(GameData::quests.wave_index, 3);
    EXPECT_EQ(GameData::quests.wave_stamp, stamp);
}

TEST_F(QuestsTest, RandomTargetsFillTheirRanges) {
    std::map<int, std::set<int>> targets;
    for (int i = 0; i < 2000; ++i) {
        // With no stored waves left, the next request has to draw a new one.
        GameData::quests = {};
        for (const QUESTS::QUEST& quest : GameData::getCurrentQuestWave().quests)
            targets[quest.type].insert(quest.target);
    }
    std::vector<std::pair<int, int>> ranges;
    ranges.reserve(targets.size());
    // Map and set are sorted, so the ends are the lowest and highest target. The widest range, 360
    // to 440, has 81 values, about 25 draws for each if they are even, so both ends turn up.
    for (const auto& [type, seen] : targets)
        ranges.emplace_back(*seen.begin(), *seen.rbegin());
    EXPECT_THAT(ranges, ElementsAre(Pair(360, 440), Pair(30, 40), Pair(17, 23), Pair(12, 18), Pair(270, 330)));
}

} // namespace
