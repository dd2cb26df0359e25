/*
 * Follows the mountain chain from its growth to its names and colours. Asking for the current
 * mountain adds what the index still lacks, picks its theme and height, and names it if it has no
 * name yet. Tests therefore set the index or the stored fields first and then ask.
 */
#include "GameStateTest.h"
#include "game_state/GameConfig.h"

#include <filesystem>

using namespace testing;
using engine::Color3;

namespace {

using MountainsTest = GameStateTest;

TEST_F(MountainsTest, TheChainGrowsAlongTheThemeCycleAndFollowsTheTuning) {
    // The default chain ends at index 12, so this asks for a new one. Themes repeat after ten,
    // which gives index 13 the fourth theme, 7; its height is the thirteenth tuned one, 250.
    GameData::mountains.mountain_index = 13;
    EXPECT_THAT(GameData::getCurrentMountain(), FieldsAre(250, 7, false, MatchesRegex("[A-Z]{4}.*")));

    loadFrom(
        R"({"mountains":{"mountain_index":4,"configurations":[{"height":999,"skin":3},{"height":999,"skin":9}]}})");
    // The stored 999 gives way to the tuned height. The themes carry on from the last stored skin:
    // after 9 come 8, 0 and 5, so index 4 gets 5.
    EXPECT_EQ(GameData::mountains.configurations[1].height, 100);
    EXPECT_THAT(GameData::getCurrentMountain(), FieldsAre(160, 5, false, _));

    // A list that is too short holds at its last entry, and mountains already in the chain follow
    // it too.
    config.getMountainHeightConfig().heights = {333};
    EXPECT_EQ(GameData::getCurrentMountain().height, 333);
}

TEST_F(MountainsTest, AMountainIsNamedOnce) {
    const std::string name = GameData::getCurrentMountain().name;
    EXPECT_THAT(name, Not(AnyOf("undefined", "TARNO")));
    GameData::save();
    GameData::load();
    EXPECT_EQ(GameData::getCurrentMountain().name, name);
}

TEST_F(MountainsTest, NamesFollowTheAssetsRulesOrArePlain) {
    const auto nameNow = [] {
        // "undefined" marks a mountain without a name, so the next request names it afresh.
        GameData::mountains.configurations[0].name = "undefined";
        return GameData::getCurrentMountain().name;
    };
    const std::string& root = engine::files::writablePath();
    engine::files::setAssetRoot(root);
    EXPECT_EQ(nameNow(), "TARNO");

    std::filesystem::create_directory(root + "files");
    // A rule lists name groups counted from 1: 2, 1, 2 picks B, A, B. Group 0, a group past the
    // end, an empty rule or group and a wrong kind all fall back to the plain name.
    for (const auto& [asset, name] : {
             std::pair{R"({"names":[["A"],["B"]],"rules":[[2,1,2]]})", "BAB"},
             {R"({"names":[["A"]],"rules":[[0]]})", "TARNO"},
             {R"({"names":[["A"]],"rules":[[1,2]]})", "TARNO"},
             {R"({"names":[["A"]],"rules":[[]]})", "TARNO"},
             {R"({"names":[["A"]],"rules":[1]})", "TARNO"},
             {R"({"names":[[]],"rules":[[1]]})", "TARNO"},
             {R"({"names":[[7]],"rules":[[1]]})", "TARNO"},
             {R"({"names":)", "TARNO"},
         }) {
        ASSERT_TRUE(engine::files::write(root + "files/config_names.json", asset));
        EXPECT_EQ(nameNow(), name) << asset;
    }
}

TEST_F(MountainsTest, ColoursFollowTheCurrentMountainOrTheCave) {
    GameData::mountains.mountain_index = 5;
    GameData::dungeon.skin = 100;
    EXPECT_EQ(GameConfig::getColorForMountainShadow(false), (Color3{129, 3, 172}));
    EXPECT_EQ(GameConfig::getColorForMountainBackground(false), (Color3{15, 132, 34}));
    EXPECT_EQ(GameConfig::getColorForRockShadow(true), (Color3{45, 45, 84}));

    // 99 is no known cave skin, and white is the answer for an unknown one.
    GameData::dungeon.skin = 99;
    EXPECT_EQ(GameConfig::getColorForRockShadow(true), engine::kWhite);
}

} // namespace
