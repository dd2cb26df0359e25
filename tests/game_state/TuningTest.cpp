#include "GameStateTest.h"

#include <climits>
#include <set>

using namespace testing;

namespace {

const std::string kDefaultCache =
    R"({"DAILY_CHEST_CONFIG":{"delays":[5,30,180,360]},"CAVE_HEIGHT_CONFIG":{"heights":[50,60,70,90,100,120]},)"
    R"("MOUNTAIN_HEIGHT_CONFIG":{"heights":[100,120,140,160,180,200,240,280,320,360,400,150,250,350,400,500]},)"
    R"("CHARACTER_CONFIG":{"rot_start_speed":150.0,"rot_max_speed":360.0,"rot_max_speed_at":100.0},)"
    R"("TUTORIAL_CHARACTER_CONFIG":{"rot_start_speed":150.0,"rot_max_speed":360.0,"rot_max_speed_at":100.0},)"
    R"("QUEST_WAVE_CONFIG":{"quest_wave_delay":90},"NO_THANKS_DELAY":2.0,"SECOND_REVIVE_CHANCE":0.5,)"
    R"("CAVE_SKIP_AMOUNT":60,"MINIMAL_REVIVE_SCORE":3,"PLAYER_ALLOWED_SPIN_COUNT":2,)"
    R"("MOUNTAIN_GIFT_BONUS_RANGE":[3,15],"TUTORIAL_MOUNTAIN_HEIGHT":2})";

class TuningTest : public GameStateTest {
protected:
    void readCache(const std::string& text) {
        test::storeText(ConfigManager::kCacheFile, ConfigManager::kCacheKey, text);
        config.getLocalData();
    }

    static std::string cacheText() { return test::storedText(ConfigManager::kCacheFile, ConfigManager::kCacheKey); }

    std::set<int> giftBonuses() const {
        std::set<int> bonuses;
        for (int i = 0; i < 100; ++i)
            bonuses.insert(config.getRandomMountainGiftBonus());
        return bonuses;
    }
};

TEST(TuningRecordsTest, ListsHoldAtTheirEndsAndHeightsAreBounded) {
    EXPECT_EQ(DailyChestConfig().getNextDelay(-5), 5);
    EXPECT_EQ(DailyChestConfig().getNextDelay(4), 360);

    const std::vector heights{10, 70, INT_MAX};
    EXPECT_EQ(MountainHeightConfig{heights}.getNextHeight(0), 20);
    EXPECT_EQ(CaveHeightConfig{heights}.getNextHeight(0), 10);
    EXPECT_EQ(MountainHeightConfig{heights}.getNextHeight(2), kMaxWallHeight);
    EXPECT_EQ(CaveHeightConfig{heights}.getNextHeight(INT_MAX), kMaxWallHeight);
}

TEST(TuningRecordsTest, TheSpinRampsUpToItsTopSpeed) {
    for (const auto& [progress, speed] : {std::pair{-3.f, 150.f}, {50.f, 255.f}, {100.f, 360.f}, {900.f, 360.f}})
        EXPECT_FLOAT_EQ(CharacterConfig().getRotationSpeed(progress), speed);
    EXPECT_EQ(CharacterConfig{.rot_max_speed_at = 0}.getRotationSpeed(0), 360);
}

TEST_F(TuningTest, TheCacheIsLaidOverTheDefaults) {
    readCache(R"({"CAVE_HEIGHT_CONFIG":{"heights":[11,12]},"TUTORIAL_CHARACTER_CONFIG":{"rot_start_speed":120.0},
                  "QUEST_WAVE_CONFIG":{"quest_wave_delay":7},"NO_THANKS_DELAY":0.25,"CAVE_SKIP_AMOUNT":"x",
                  "MOUNTAIN_GIFT_BONUS_RANGE":[9,7],"TUTORIAL_MOUNTAIN_HEIGHT":7})");
    EXPECT_THAT(config.getCaveHeightConfig().heights, ElementsAre(11, 12));
    EXPECT_THAT(config.getTutorialCharacterConfig(), FieldsAre(120, 360, 100));
    EXPECT_THAT(config.getCharacterConfig(), FieldsAre(150, 360, 100));
    EXPECT_EQ(config.getWaveConfig(), 7);
    EXPECT_EQ(config.getNoThanksDelay(), 0.25f);
    EXPECT_EQ(config.getCaveSkipAmount(), 60);
    EXPECT_THAT(giftBonuses(), ElementsAre(7, 8, 9));
    EXPECT_EQ(config.getTutorialMountainHeight(), 80);

    readCache(R"({"TUTORIAL_MOUNTAIN_HEIGHT":-1})");
    EXPECT_EQ(config.getTutorialMountainHeight(), 20);
}

TEST_F(TuningTest, ADamagedCacheLeavesTheDefaults) {
    readCache("{\"CAVE_SKIP");
    EXPECT_EQ(cacheText(), "{}");

    for (const char* text : {
             "",
             "[]",
             R"({"DAILY_CHEST_CONFIG":{"delays":[]},"CAVE_HEIGHT_CONFIG":{"heights":["a",1.5]}})",
             R"({"MOUNTAIN_HEIGHT_CONFIG":[1],"QUEST_WAVE_CONFIG":5})",
             R"({"CHARACTER_CONFIG":{"rot_start_speed":120,"rot_max_speed":1e60}})",
             R"({"CHARACTER_CONFIG":{"rot_start_speed":0.0,"rot_max_speed":-1.0}})",
             R"({"NO_THANKS_DELAY":3,"CAVE_SKIP_AMOUNT":1.0,"MINIMAL_REVIVE_SCORE":4000000000})",
             R"({"PLAYER_ALLOWED_SPIN_COUNT":0,"MOUNTAIN_GIFT_BONUS_RANGE":[1,2,3]})",
         }) {
        readCache(text);
        config.saveData();
        EXPECT_EQ(cacheText(), kDefaultCache) << text;
    }
}

} // namespace
