/*
 * Loads saves that are complete, partly wrong or unreadable, and checks what GameData makes of
 * them. Text is planted through the fixture, loaded, and then judged either by exact values or by
 * expectPlayable, which calls what a run and its screens call. Bad members fall back one by one,
 * while text that is no JSON object is set aside as a whole. Tests rely on loading to replace the
 * state left by the one before.
 */
#include "GameStateTest.h"
#include "game_state/GameConfig.h"
#include "game_state/ProductSettings.h"

#include <climits>

using namespace testing;

namespace {

using SaveTest = GameStateTest;
using Mountain = GameData::MOUNTAINS::CONFIGURATION;
using SKIN = GameData::ITEMS::SKIN;

/// Every field differs from its default and from its neighbours.
const std::string kFullSave =
    R"({"general":{"gems":1,"free_gift_stamp":2,"free_gifts_taken":3,"score_high":4,"score_last":5,"game_count":6,)"
    R"("sound":false,"music":true,"vibro":false,"follow_fb":true,"follow_twitter":false,"follow_insta":true,)"
    R"("share_count":7,"share_intro":true,"tut_death_num":8,"tutorial":false,"free_revive":false},)"
    R"("quests":{"wave_index":1,"wave_stamp":9,"waves":[{"quest_index":1,"reward_available":false,)"
    R"("reward_collected":true,"quests":[{"reward":10,"progress":11,"target":12,"completed":true,"type":"meters"}]}]},)"
    R"("items":{"index_head":1,"index_outfit":2,"index_tattoo":3,"queue_head":13,"queue_outfit":14,"queue_tattoo":15,)"
    R"("new_item_stamp":16,"new_item_limit":17,"new_item_counting":true,"new_item_purchased":true,"skins":[)"
    R"({"queue_head":18,"queue_outfit":-1,"queue_tattoo":19,"unlocked_head":true,"unlocked_outfit":false,)"
    R"("unlocked_tattoo":true,"dungeon":true,"name":"ninja"}]},)"
    R"("mountains":{"mountain_index":1,"configurations":[{"height":60,"skin":7,"ground_showed":true,"name":"ÖLV"}]},)"
    R"("dungeon":{"key_stamp":20,"key_limit":21,"dungeon_stamp":22,"dungeon_limit":23,"height":24,"skin":101,)"
    R"("state":2,"completed_count":25}})";

/// Uses the state as a run and its screens do.
void expectPlayable() {
    const auto isSkinIndex = AllOf(Ge(0), Lt(GameData::getSkinTotalCount()));
    const auto& items = GameData::items;
    EXPECT_THAT((std::array{items.index_head, items.index_outfit, items.index_tattoo}), Each(isSkinIndex));
    // Staying below INT_MAX leaves room for at least one more gem without overflow.
    EXPECT_THAT(GameData::general.gems, AllOf(Ge(0), Lt(INT_MAX)));
    EXPECT_THAT(GameData::general.score_last, AllOf(Ge(0), Lt(INT_MAX)));
    EXPECT_THAT(GameData::dungeon.height, AllOf(Ge(0), Le(kMaxWallHeight)));
    EXPECT_THAT(GameData::dungeon.state, AllOf(Ge(0), Le(2)));
    // White is the colour given for an unknown skin, so it reveals a started cave whose skin does
    // not exist.
    if (GameData::dungeon.state == GameData::DUNGEON::STARTED) {
        EXPECT_NE(GameConfig::getColorForRockShadow(true), engine::kWhite);
    }

    // This call may itself move to another wave or add one, so it has to cope with empty and used
    // up waves.
    const auto& quest = GameData::getCurrentQuest();
    EXPECT_THAT(quest.progress, AllOf(Ge(0), Le(quest.target)));
    EXPECT_THAT(GameData::getCurrentMountain().height, AllOf(Ge(20), Le(500)));
    EXPECT_NE(GameConfig::getColorForRockShadow(false), engine::kWhite);
    // Checked after the current mountain was asked for, since that call grows the chain. With a
    // stored index of 2147483647 an unbounded chain would exhaust the memory.
    EXPECT_LT(GameData::mountains.configurations.size(), 200u);
    // Comes last because it changes the skins. A part must still be there to unlock, however
    // little the save lists.
    EXPECT_THAT(GameData::unlockSkin(true).first, Not(IsEmpty()));
}

TEST_F(SaveTest, AFreshInstallGetsTheDefaultContentAndAReadableFile) {
    // Loading leaves an empty object in the file; the defaults exist in memory until something is
    // saved.
    EXPECT_EQ(savedText(), "{}");
    EXPECT_TRUE(GameData::general.sound && GameData::general.tutorial && !GameData::general.music);

    ASSERT_EQ(GameData::getNumberOfWave(), 3);
    EXPECT_THAT(column(GameData::quests.waves[1].quests, &GameData::QUESTS::QUEST::target),
                ElementsAre(250, 15, 10, 7, 180));

    ASSERT_EQ(GameData::getSkinTotalCount(), 21);
    EXPECT_EQ(GameData::items.skins[15], SKIN("macho", false));
    // Index 16 is the first cave skin: 16 ordinary ones and 5 from the cave make 21.
    EXPECT_EQ(GameData::items.skins[16], SKIN("archer", true));

    const auto& chain = GameData::mountains.configurations;
    // Ten themes go round, so the last three of the thirteen repeat 0, 5, 1.
    EXPECT_THAT(column(chain, &Mountain::skin), ElementsAre(0, 5, 1, 7, 2, 3, 6, 4, 9, 8, 0, 5, 1));
    EXPECT_THAT(column(chain, &Mountain::height),
                ElementsAre(60, 100, 120, 140, 160, 180, 200, 240, 280, 320, 360, 400, 150));
}

TEST_F(SaveTest, EveryFieldIsReadAndWrittenBackInTheFilesOrder) {
    loadFrom(kFullSave);
    // The values stand in the order of the text, so two swapped members of one type show up.
    EXPECT_EQ(GameData::general,
              (GameData::GENERAL{1, 2, 3, 4, 5, 6, false, true, false, true, false, true, 7, true, 8, false, false}));
    EXPECT_EQ(GameData::quests.waves.at(0).quests.at(0),
              (GameData::QUESTS::QUEST{10, 11, 12, true, GameData::QUESTS::METERS}));
    EXPECT_EQ(GameData::dungeon, (GameData::DUNGEON{20, 21, 22, 23, 24, 101, GameData::DUNGEON::STARTED, 25}));
    // The save lists one cave skin, and loading adds the four it lacks behind it.
    EXPECT_THAT(column(GameData::items.skins, &SKIN::name),
                ElementsAre("ninja", "archer", "rambo", "sailor", "scotsman"));

    // Drops the added skins so that the text can match exactly. The current mountain must not be
    // asked for before saving, because index 1 would add a second one to the chain.
    GameData::items.skins.resize(1);
    GameData::save();
    EXPECT_EQ(savedText(), kFullSave);
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptBesideTheNewOne) {
    // Cut off in the middle, valid but no object, and nested 100,000 deep, which must end as a
    // failed read and not exhaust the stack.
    for (const std::string& text : {kFullSave.substr(0, 200), std::string("[1]"), std::string(100'000, '[')}) {
        // Makes the 0 below proof that the state was reset and not merely left alone.
        GameData::general.gems = 50;
        loadFrom(text);
        EXPECT_EQ(test::storedText("tarno_config.crg.bad", ProductSettings::current().saveKey), text);
        EXPECT_EQ(savedText(), "{}");
        EXPECT_EQ(GameData::general.gems, 0);
        EXPECT_EQ(GameData::getNumberOfWave(), 3);
    }
}

TEST_F(SaveTest, AMemberOfTheWrongKindKeepsItsDefaultButAFlagReadsAsFalse) {
    loadFrom(R"({"general":{"gems":"7","score_high":1.5,"game_count":3,"sound":1},"items":5,
                 "quests":{"waves":[{"quests":[{"type":"SCORE"},{"type":"gems"}]}]},
                 "mountains":{"mountain_index":4,"configurations":{}},"dungeon":{"key_limit":4000000000}})");
    // "7" and 1.5 are no whole numbers, so gems and score_high keep their defaults. The 1 for
    // sound is no flag and reads as false, although the default is true.
    EXPECT_EQ(GameData::general, (GameData::GENERAL{.game_count = 3, .sound = false}));
    EXPECT_THAT(column(GameData::quests.waves.at(0).quests, &GameData::QUESTS::QUEST::type),
                ElementsAre(GameData::QUESTS::UNKNOWN, GameData::QUESTS::GEMS));
    EXPECT_EQ(GameData::getSkinTotalCount(), 21);
    // The chain falls back to its default while the index beside it is still taken.
    EXPECT_EQ(GameData::mountains.configurations.size(), 13u);
    EXPECT_EQ(GameData::mountains.mountain_index, 4);
    // 4,000,000,000 is beyond an int, so the default of 10 stays.
    EXPECT_EQ(GameData::dungeon.key_limit, 10);
}

TEST_F(SaveTest, DamagedSavesStayPlayable) {
    for (const char* text : {
             R"({"quests":{},"items":{"skins":[]},"mountains":{"configurations":[]}})",
             R"({"quests":{"waves":[{"quests":[]},{"quests":[]}]}})",
             R"({"quests":{"waves":[{"quest_index":1,"quests":[{}]},{"quest_index":9,"quests":[{}]},7]}})",
             R"({"items":{"index_head":5,"skins":[null,3]},"mountains":{"configurations":[[],"x"]}})",
             R"({"mountains":{"mountain_index":40}})",
             R"({"dungeon":{"state":2}})",
         }) {
        // A failure inside expectPlayable points at a line there, and the trace tells which save
        // caused it.
        SCOPED_TRACE(text);
        loadFrom(text);
        expectPlayable();
    }
}

TEST_F(SaveTest, AnyValueInPlaceOfAnyNumberStaysPlayable) {
    constexpr const char* kDigits = "-0123456789";
    // The minus sign counts as a digit, so "-1" is replaced as one number. Positions refer to the
    // untouched text, and each round changes a single number in a new copy.
    for (std::size_t end = 0, start; (start = kFullSave.find_first_of(kDigits, end)) != std::string::npos;) {
        end = kFullSave.find_first_not_of(kDigits, start);
        for (const char* value : {"-2147483648", "2147483647", "[]"}) {
            const std::string text = kFullSave.substr(0, start) + value + kFullSave.substr(end);
            SCOPED_TRACE(text);
            loadFrom(text);
            expectPlayable();
        }
    }
}

} // namespace
