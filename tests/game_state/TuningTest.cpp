/*
 * Checks how tuning values are put together from defaults, a local cache and the kit's remote
 * settings. getLocalData lays the cache over the defaults; getOnlineData then takes what the kit
 * holds and writes the cache anew. A value that is absent, of the wrong kind or out of bounds
 * leaves the one below it in place. The last group runs a real request against a local server, to
 * see what a later answer does to what an earlier one left behind.
 */
#include "GameStateTest.h"
#include "engine/core/Json.h"
#include "engine/services/Application.h"
#include "game_state/ProductSettings.h"
#include "publisher_kit/RemoteConfig.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedKit.h"
#include "support/TrackedEvents.h"

#include <climits>
#include <set>

using namespace testing;

namespace {

// What saving writes when no setting departs from its default, in the order of writing. The cave
// entry delay and the ads lock settings are missing because they are not cached.
const std::string kDefaultCache =
    R"({"DAILY_CHEST_CONFIG":{"delays":[5,30,180,360]},"CAVE_HEIGHT_CONFIG":{"heights":[50,60,70,90,100,120]},)"
    R"("MOUNTAIN_HEIGHT_CONFIG":{"heights":[100,120,140,160,180,200,240,280,320,360,400,150,250,350,400,500]},)"
    R"("CHARACTER_CONFIG":{"rot_start_speed":150.0,"rot_max_speed":360.0,"rot_max_speed_at":100.0},)"
    R"("TUTORIAL_CHARACTER_CONFIG":{"rot_start_speed":150.0,"rot_max_speed":360.0,"rot_max_speed_at":100.0},)"
    R"("QUEST_WAVE_CONFIG":{"quest_wave_delay":90},"NO_THANKS_DELAY":2.0,"SECOND_REVIVE_CHANCE":0.5,)"
    R"("CAVE_SKIP_AMOUNT":60,"MINIMAL_REVIVE_SCORE":3,"PLAYER_ALLOWED_SPIN_COUNT":2,)"
    R"("MOUNTAIN_GIFT_BONUS_RANGE":[3,15],"TUTORIAL_MOUNTAIN_HEIGHT":2})";

// Reaches the tuning by both of its ways in: readCache plants the cache text and loads it, while
// mergeRemote feeds the kit and then lets the configuration fetch from it.
class TuningTest : public GameStateTest {
protected:
    void readCache(const std::string& text) {
        test::storeText(ConfigManager::kCacheFile, ProductSettings::current().tuningCacheKey, text);
        config.getLocalData();
    }

    /// Each setting is declared to the kit with the type that it has in the text.
    void mergeRemote(const std::string& settings) {
        using enum OrvixRemoteConfigParam::Type;
        // The kit gets the declarations and the answer together. A number without a fraction is
        // declared Integer and one with a fraction Float, so 12 and 12.0 are not the same here;
        // lists travel as strings that hold JSON.
        OrvixConfig declared;
        const rapidjson::Document parsed = engine::json::parse(settings);
        for (const auto& [key, value] : parsed.GetObject())
            declared.remoteConfigParams.push_back(
                {key.GetString(), value.IsString() ? String : (value.IsInt() ? Integer : Float)});
        OrvixInternal::RemoteConfig::getInstance().updateWithJSON(declared, R"({"game_settings":)" + settings + "}");
        config.getOnlineData();
    }

    static std::string cacheText() {
        return test::storedText(ConfigManager::kCacheFile, ProductSettings::current().tuningCacheKey);
    }

    std::set<int> giftBonuses() const {
        std::set<int> bonuses;
        // With a range of three values, a hundred even draws practically show them all.
        for (int i = 0; i < 100; ++i)
            bonuses.insert(config.getRandomMountainGiftBonus());
        return bonuses;
    }
};

TEST(TuningRecordsTest, ListsHoldAtTheirEndsAndHeightsAreBounded) {
    // An index below the list gives the first delay, and index 4, one past the four defaults,
    // gives the last.
    EXPECT_EQ(DailyChestConfig().getNextDelay(-5), 5);
    EXPECT_EQ(DailyChestConfig().getNextDelay(4), 360);

    const std::vector heights{10, 70, INT_MAX};
    // A mountain is raised to at least 20, while a cave of 10 is left as it is; both are cut at
    // kMaxWallHeight.
    EXPECT_EQ(MountainHeightConfig{heights}.getNextHeight(0), 20);
    EXPECT_EQ(CaveHeightConfig{heights}.getNextHeight(0), 10);
    EXPECT_EQ(MountainHeightConfig{heights}.getNextHeight(2), kMaxWallHeight);
    EXPECT_EQ(CaveHeightConfig{heights}.getNextHeight(INT_MAX), kMaxWallHeight);
}

TEST(TuningRecordsTest, TheSpinRampsUpToItsTopSpeed) {
    // Halfway to 100 the speed is 150 + (360 - 150) * 0.5 = 255. Progress outside the ramp is held
    // at its ends.
    for (const auto& [progress, speed] : {std::pair{-3.f, 150.f}, {50.f, 255.f}, {100.f, 360.f}, {900.f, 360.f}})
        EXPECT_FLOAT_EQ(CharacterConfig().getRotationSpeed(progress), speed);
    // A ramp of no length must give the top speed at once and not divide by zero.
    EXPECT_EQ(CharacterConfig{.rot_max_speed_at = 0}.getRotationSpeed(0), 360);
}

TEST_F(TuningTest, TheCacheIsLaidOverTheDefaults) {
    readCache(R"({"CAVE_HEIGHT_CONFIG":{"heights":[11,12]},"TUTORIAL_CHARACTER_CONFIG":{"rot_start_speed":120.0},
                  "QUEST_WAVE_CONFIG":{"quest_wave_delay":7},"NO_THANKS_DELAY":0.25,"CAVE_SKIP_AMOUNT":"x",
                  "MOUNTAIN_GIFT_BONUS_RANGE":[9,7],"TUTORIAL_MOUNTAIN_HEIGHT":7})");
    EXPECT_THAT(config.getCaveHeightConfig().heights, ElementsAre(11, 12));
    // Members that a cached record leaves out keep their defaults, so only the start speed
    // differs.
    EXPECT_THAT(config.getTutorialCharacterConfig(), FieldsAre(120, 360, 100));
    EXPECT_THAT(config.getCharacterConfig(), FieldsAre(150, 360, 100));
    EXPECT_EQ(config.getWaveConfig(), 7);
    EXPECT_EQ(config.getNoThanksDelay(), 0.25f);
    EXPECT_EQ(config.getCaveSkipAmount(), 60);
    // The range is stored backwards, as 9 and 7, and still covers 7 to 9.
    EXPECT_THAT(giftBonuses(), ElementsAre(7, 8, 9));
    // The setting is a step and not a height: 7 lies past the last step, which gives 80, and -1
    // below gives the first, 20.
    EXPECT_EQ(config.getTutorialMountainHeight(), 80);

    readCache(R"({"TUTORIAL_MOUNTAIN_HEIGHT":-1})");
    EXPECT_EQ(config.getTutorialMountainHeight(), 20);
}

TEST_F(TuningTest, ADamagedCacheLeavesTheDefaults) {
    readCache("{\"CAVE_SKIP");
    // Text that cannot be parsed is replaced in the file itself; the texts below parse or are
    // empty but carry nothing of use.
    EXPECT_EQ(cacheText(), "{}");

    for (const char* text : {
             "",
             "[]",
             R"({"DAILY_CHEST_CONFIG":{"delays":[]},"CAVE_HEIGHT_CONFIG":{"heights":["a",1.5]}})",
             R"({"MOUNTAIN_HEIGHT_CONFIG":[1],"QUEST_WAVE_CONFIG":5})",
             R"({"CHARACTER_CONFIG":{"rot_start_speed":120,"rot_max_speed":1e60}})",
             R"({"CHARACTER_CONFIG":{"rot_start_speed":0.0,"rot_max_speed":-1.0}})",
             R"({"CHARACTER_CONFIG":{"rot_start_speed":0.001,"rot_max_speed":90000.0}})",
             R"({"NO_THANKS_DELAY":3,"CAVE_SKIP_AMOUNT":1.0,"MINIMAL_REVIVE_SCORE":4000000000})",
             R"({"PLAYER_ALLOWED_SPIN_COUNT":0,"MOUNTAIN_GIFT_BONUS_RANGE":[1,2,3]})",
         }) {
        readCache(text);
        // Writes out the values now held, so one comparison covers every cached setting. Whole and
        // fractional numbers are different kinds: 3 is refused for the delay of 2.0, and 1.0 for
        // the skip amount of 60.
        config.saveData();
        EXPECT_EQ(cacheText(), kDefaultCache) << text;
    }
}

TEST_F(TuningTest, EveryRemoteSettingReachesItsValueAndTheCache) {
    // The values differ from the defaults, and the records get their own numbers, so a setting
    // that lands in the wrong place shows. From the delay list the whole numbers 7 and 8 are kept,
    // and the gift range given as 20 and 19 is put in order.
    mergeRemote(R"({
        "chr_tutorial_rotation_start_speed":101.5,"chr_tutorial_rotation_max_speed":102.5,
        "chr_tutorial_max_rotation_speed_at":3.5,"chr_rotation_start_speed":104.5,"chr_rotation_max_speed":105.5,
        "chr_max_rotation_speed_at":6.5,"daily_chest_delay_time":"[7,\"x\",0.5,8]","cave_heights":"[9]",
        "cave_enter_delay":"[10]","mountains_heights":"[11]","quest_waves_delay_time":12,"cave_skip_time":13,
        "revive_minimal_score":14,"revive_no_thanks_delay":15.5,"revive_second_chance":0.25,
        "cave_time_to_complete":16,"ads_lock_height":17,"ads_lock_fails":18,"_player_spin_count":1,
        "tutorial_mountain_height_index":3,"mountain_gift_range_1":20,"mountain_gift_range_2":19})");

    EXPECT_EQ(cacheText(),
              R"({"DAILY_CHEST_CONFIG":{"delays":[7,8]},"CAVE_HEIGHT_CONFIG":{"heights":[9]},)"
              R"("MOUNTAIN_HEIGHT_CONFIG":{"heights":[11]},)"
              R"("CHARACTER_CONFIG":{"rot_start_speed":104.5,"rot_max_speed":105.5,"rot_max_speed_at":6.5},)"
              R"("TUTORIAL_CHARACTER_CONFIG":{"rot_start_speed":101.5,"rot_max_speed":102.5,"rot_max_speed_at":3.5},)"
              R"("QUEST_WAVE_CONFIG":{"quest_wave_delay":12},"NO_THANKS_DELAY":15.5,"SECOND_REVIVE_CHANCE":0.25,)"
              R"("CAVE_SKIP_AMOUNT":13,"MINIMAL_REVIVE_SCORE":14,"PLAYER_ALLOWED_SPIN_COUNT":1,)"
              R"("MOUNTAIN_GIFT_BONUS_RANGE":[19,20],"TUTORIAL_MOUNTAIN_HEIGHT":3})");
    // These four are not in the cache text, so they can be checked through their getters alone.
    EXPECT_THAT(config.getCaveDelayTimeConfig().delays, ElementsAre(10));
    EXPECT_EQ(config.getCaveToCompleteTime(), 16);
    EXPECT_EQ(config.getAdsLockHeight(), 17);
    EXPECT_EQ(config.getAdsLockFails(), 18);
    EXPECT_THAT(test::trackedNames(*this), IsEmpty());
}

TEST_F(TuningTest, RemoteSettingsThatWouldStopTheGameAreNotTaken) {
    // Gives one record a value of its own, to show that refusing the remote top speed returns to
    // 120 and 360 and not to the plain defaults.
    readCache(R"({"CHARACTER_CONFIG":{"rot_start_speed":120.0}})");
    mergeRemote(R"({"chr_rotation_max_speed":-5.0,"cave_heights":"[]","cave_enter_delay":"{\"a\":1}",
                    "daily_chest_delay_time":"[1,","_player_spin_count":0})");
    // Reads back the cache that the merge has just written, so a refused value that was stored
    // anyway would appear now.
    config.getLocalData();

    EXPECT_THAT(config.getCharacterConfig(), FieldsAre(120, 360, 100));
    EXPECT_THAT(config.getTutorialCharacterConfig(), FieldsAre(150, 360, 100));
    EXPECT_EQ(config.getCaveHeightConfig().heights, CaveHeightConfig().heights);
    EXPECT_EQ(config.getCaveDelayTimeConfig().delays, CaveDelayTimeConfig().delays);
    EXPECT_EQ(config.getDailyChestConfig().delays, DailyChestConfig().delays);
    EXPECT_EQ(config.getPlayerAllowedSpinCount(), 2);
    // The refused spin count is the one case here that is reported as an event.
    EXPECT_THAT(test::trackedNames(*this), ElementsAre("_playerAllowedSpinCount <= 0"));
}

// What an earlier good answer left behind: its body, which the kit saved, and the tuning cache that it led to.
const std::string kGoodAnswer = R"({"ads_settings": {"banner_disabled": 1}, "game_settings": {
    "quest_waves_delay_time": 45, "revive_minimal_score": 7, "ads_lock_height": 80, "revive_no_thanks_delay": 3.5,
    "mountain_gift_range_1": 10, "mountain_gift_range_2": 20, "daily_chest_delay_time": "[1, 2]"}})";
// The lock height of 80 is absent, so it can come back only from the answer that the kit saved.
const std::string kGoodCache =
    R"({"DAILY_CHEST_CONFIG":{"delays":[1,2]},"QUEST_WAVE_CONFIG":{"quest_wave_delay":45},"NO_THANKS_DELAY":3.5,)"
    R"("MINIMAL_REVIVE_SCORE":7,"MOUNTAIN_GIFT_BONUS_RANGE":[10,20]})";

struct LaterAnswer {
    // Becomes part of the test's name, so it may hold just letters, digits and underscores and
    // must differ from the others.
    const char* name;
    std::string body;
    /// Whether the kit goes on with the good answer, as after a broken one.
    bool keepsGoodAnswer;
    // This and the next two are the values expected once the answer has been merged.
    int minimalReviveScore;
    int waveDelay;
    /// Not cached, so below an answer that names it lies the default.
    int adsLockHeight;
};

class LaterAnswerTest : public TuningTest, public WithParamInterface<LaterAnswer> {};

TEST_P(LaterAnswerTest, ItChangesOnlyWhatItNames) {
    const LaterAnswer& later = GetParam();
    // Has to match the name under which the kit keeps its last answer, made of the app key and the
    // version; otherwise the kit would start without the good one.
    const std::string savedPath =
        engine::files::writablePath() + "orvix_" TARNO_APP_KEY "_" + engine::Application::version() + ".json";
    ASSERT_TRUE(engine::files::write(savedPath, kGoodAnswer));
    readCache(kGoodCache);
    test::LoopbackServer server(test::LoopbackServer::Security::Trusted);
    server.reply({.body = later.body});
    OrvixConfig kitConfig = test::ScriptedKit::embeddedConfig();
    kitConfig.configHost = server.host();
    test::ScriptedKit kit;

    // The saved answer and the cache must be in place by now, since the start is what reads the
    // former and asks the server.
    kit.start(*this, kitConfig);
    config.getOnlineData();

    ASSERT_EQ(server.requests().size(), 1);
    // A usable answer replaces the saved one byte for byte, even if it names no game settings.
    EXPECT_EQ(engine::files::read(savedPath), later.keepsGoodAnswer ? kGoodAnswer : later.body);
    EXPECT_EQ(config.getMinimalReviveScore(), later.minimalReviveScore);
    EXPECT_EQ(config.getWaveConfig(), later.waveDelay);
    EXPECT_EQ(config.getAdsLockHeight(), later.adsLockHeight);
    // None of the later answers names this delay or the chest delays, so both must survive from
    // the good one.
    EXPECT_EQ(config.getNoThanksDelay(), 3.5f);
    EXPECT_THAT(config.getDailyChestConfig().delays, ElementsAre(1, 2));
    EXPECT_THAT(config.getCharacterConfig(), FieldsAre(150, 360, 100));
    EXPECT_EQ(config.getPlayerAllowedSpinCount(), 2);
    // A spin count that nobody sent must count as absent; read as 0 it would raise this event.
    EXPECT_THAT(test::trackedNames(*this), Not(Contains("_playerAllowedSpinCount <= 0")));
    // What the next start without a network begins with.
    EXPECT_THAT(cacheText(),
                AllOf(HasSubstr("\"MINIMAL_REVIVE_SCORE\":" + std::to_string(later.minimalReviveScore) + ","),
                      HasSubstr("\"quest_wave_delay\":" + std::to_string(later.waveDelay) + "}"),
                      HasSubstr("\"MOUNTAIN_GIFT_BONUS_RANGE\":[10,20]")));
}

// The first two bodies leave the good answer in force, so its 80 stays. The third replaces it
// without game settings: 7 and 45 come back from the cache, but the lock height drops to its
// default of 60. The fourth changes the two values it names. In the last, zeros that are present
// count as real values and override 7 and 45.
INSTANTIATE_TEST_SUITE_P(
    Answers, LaterAnswerTest,
    Values(LaterAnswer{"Empty", "{}", true, 7, 45, 80},
           LaterAnswer{"NoSectionOfUse", R"({"game_settings": "x", "runtime": []})", true, 7, 45, 80},
           LaterAnswer{"NoGameSettings", R"({"ads_settings": {"banner_disabled": 0}})", false, 7, 45, 60},
           LaterAnswer{"SomeSettings", R"({"game_settings": {"revive_minimal_score": 5, "ads_lock_height": 90}})",
                       false, 5, 45, 90},
           LaterAnswer{"PresentZeros", R"({"game_settings": {"revive_minimal_score": 0, "quest_waves_delay_time": 0}})",
                       false, 0, 0, 60}),
    [](const auto& test) { return test.param.name; });

} // namespace
