/*
 * Checks the countdowns kept by GameData, the time arithmetic under them and the leaderboard
 * button. Stamps are written straight into the state, and the calendar is shifted instead of
 * waiting. Expected times are in seconds, although the wave delay is tuned in minutes.
 */
#include "game_state/GameUtil.h"

#include "GameStateTest.h"
#include "toolkit/core/BRVTimeTracker.h"
#include "toolkit/core/BRVUserData.h"

#include <climits>

using namespace testing;

namespace {

using GameUtilTest = GameStateTest;

TEST_F(GameUtilTest, EachCountdownRunsFromItsOwnStampAndStopsAtZero) {
    const auto timesLeft = [] {
        return std::array{GameData::getTimeLeftForGift(), GameData::getTimeLeftForDungeonKey(),
                          GameData::getTimeLeftForDungeon(), GameData::getTimeLeftForQuestWave(),
                          GameData::getTimeLeftForNewItem()};
    };
    const int now = GameUtil::getUnsynchedTime();
    // The stamps lie 1 to 5 seconds back, so a countdown reading its neighbour's stamp gives a
    // wrong number: the key must show 240 * 60 - 2 = 14398.
    GameData::general.free_gift_stamp = now - 1;
    GameData::general.free_gifts_taken = 1;
    GameData::dungeon.key_stamp = now - 2;
    GameData::dungeon.completed_count = 2;
    GameData::dungeon.dungeon_stamp = now - 3;
    GameData::quests.wave_stamp = now - 4;
    GameData::items.new_item_stamp = now - 5;
    EXPECT_EQ(GameData::getTimeLeftForGift(), -1);

    // While timer sync is on, the gift countdown answers -1.
    brv::BRVTimeTracker::getInstance().setTimerSyncEnabled(false);
    EXPECT_THAT(timesLeft(), ElementsAre(30 * 60 - 1, 240 * 60 - 2, 10 * 60 - 3, 90 * 60 - 4, 300 - 5));
    // The longest period passes in full, so the shorter ones would go negative if they were not
    // held at zero.
    shiftCalendar(240 * 60);
    EXPECT_THAT(timesLeft(), Each(0));
}

TEST_F(GameUtilTest, LongPeriodsDoNotOverflow) {
    const int now = GameUtil::getUnsynchedTime();
    // Adding the period to the stamp first would exceed an int.
    EXPECT_EQ(GameUtil::getRemainingTime(now, INT_MAX), INT_MAX);

    GameData::quests.wave_stamp = now;
    config.getWaveConfig() = INT_MAX;
    // INT_MAX minutes do not fit an int as seconds, so the result has to stay near the limit
    // instead of wrapping.
    EXPECT_GT(GameData::getTimeLeftForQuestWave(), INT_MAX - 60);
}

TEST_F(GameUtilTest, TheLeaderboardButtonSubmitsTheBestScoreUnlessSignedInAlready) {
    GameData::general.score_high = 42;
    GameUtil::showLeaderboards();
    brv::BRVUserData::getInstance().setBool(GameUtil::kSignedInKey, true);
    GameUtil::showLeaderboards();
    EXPECT_EQ(countLogged("sign in"), 1);
    EXPECT_EQ(countLogged("score 42 for VANTORRA_SCORE"), 1);
}

} // namespace
