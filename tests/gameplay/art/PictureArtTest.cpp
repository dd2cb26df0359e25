/*
 * Checks picture files against each other and against what the game computes, once for each
 * quality folder. Pictures that take turns on one sprite must share a size, the bottom row of a
 * summit must have the wall's colour, and the skins in GameData must have their icons. Sizes come
 * from sizeOf, while the summit check decodes the pixels. The tests that go by skin need GameData
 * loaded first, and the summit test also writes each skin into that shared state before it asks
 * for a colour.
 */
#include "engine/core/Files.h"
#include "game_state/GameConfig.h"
#include "game_state/GameData.h"
#include "game_state/Themes.h"
#include "gameplay/map/MapRecords.h"
#include "screens/framework/Skins.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace test;

namespace {

using PictureArtTest = EngineTest;

constexpr const char* kQualities[] = {"SD/", "HD/", "HDR/"};

/// Pictures that one sprite shows in turn: how their names begin, and how each ends.
struct Family {
    // Empty where the pictures share no beginning; the endings then hold the whole names.
    std::string stem;
    // Must not be empty, since the first ending sets the size that the others are held to.
    std::vector<std::string> endings;
};

const std::vector<std::string> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// A row gives a path as quality, stem, ending and ".png", for example "SD/" + "objects/rock_" +
// "2_0" + ".png". Only pictures within a row are compared, so the rocks and their shadows, in rows
// of their own, may differ in size.
const Family kFamilies[] = {
    {"GDPRView/", {"accept", "accepted"}},
    {"gameover/ads/video_btn_frame_", {"1", "2"}},
    {"gameover/dungeon/button_over_play", {"", "2"}},
    {"gameover/follow/button_", {"0", "1"}},
    {"gameover/gift/gift_ready_btn_", {"0", "1"}},
    {"gameover/postage/airpost_button_", {"0", "1"}},
    {"gameover/postage/airpost_button_fast_", {"0", "1", "2"}},
    {"gameover/quests/button_", {"0", "1"}},
    {"", {"ui/buttons/button_restart", "gameover_dungeon/button_over_leave_bot"}},
    {"loading/", kDigits},
    {"loading/dungeon/", kDigits},
    {"objects/rock_", {"0", "1", "2_0", "2_1", "3"}},
    {"objects/rock_", {"0_shadow", "1_shadow", "2_shadow", "3_shadow"}},
    {"rate_screen/button_rate", {"", "_disabled"}},
    {"revive/button_", {"free_0", "free_1", "video_0", "video_1"}},
    {"ui/buttons/button_dungeon_", {"0", "1"}},
    {"ui/buttons/button_gem_", {"no_connection", "off", "on_0", "on_1"}},
    {"ui/buttons/button_mountain_chest", {"", "_flash"}},
    {"ui/buttons/button_quests_", {"0", "1"}},
    {"ui/buttons/button_share_small_", {"0", "1"}},
    {"ui/dungeons/button_go_to_cave", {"", "_disabled", "_flashing"}},
    {"ui/dungeons/new/button_", {"disabled", "green", "yellow"}},
    {"ui/gift/reward", {"1", "2"}},
    {"ui/quests/skip_quest_frame", {"1", "2", "3"}},
    {"ui/settings/button_", {"music_off", "music_on", "sound_off", "sound_on", "vibration_off", "vibration_on"}},
};

std::optional<PixelSize> sizeOf(const std::string& picture) {
    return Image::measure(files::fullPath(picture));
}

// The colour lookup is told only whether this is a cave, so the caller must have put the skin into
// GameData before. A failed assertion leaves just this helper: the skin's remaining qualities are
// skipped, but the caller goes on to the next skin.
void expectSummitToEndInTheWallsColour(int skin, bool cave) {
    const Color4 wall = withAlpha(GameConfig::getColorForMountainBackground(cave));
    for (const char* quality : kQualities) {
        const std::string name = quality + themePicture(skin, cave, "top.png");
        // A file that cannot be read is passed on as no bytes, so the assertion below can report
        // it by name.
        const auto summit = Image::decode(files::read(name).value_or(""));
        ASSERT_TRUE(summit) << name;
        for (int x = 0; x < summit->width; ++x)
            ASSERT_EQ(summit->at(x, summit->height - 1), wall) << name << " at " << x;
    }
}

TEST_F(PictureArtTest, PicturesThatReplaceEachOtherHaveOneSize) {
    for (const char* quality : kQualities) {
        for (const auto& [stem, endings] : kFamilies) {
            const auto first = sizeOf(quality + stem + endings.front() + ".png");
            // Two missing sizes compare as equal, so without this a row whose files are all
            // missing would pass.
            ASSERT_TRUE(first) << quality << stem;
            for (const std::string& ending : endings)
                EXPECT_EQ(sizeOf(quality + stem + ending + ".png"), first) << quality << stem << ending;
        }
    }
}

TEST_F(PictureArtTest, EverySummitJoinsItsWallWithoutASeam) {
    GameData::load();
    for (const int skin : themes::kMountainCycle) {
        GameData::getCurrentMountain().skin = skin;
        expectSummitToEndInTheWallsColour(skin, /*cave=*/false);
    }
    // Both end skins are included. A cave keeps its skin in the dungeon, not in the current
    // mountain.
    for (int skin = themes::kFirstCave; skin <= themes::kLastCave; ++skin) {
        GameData::dungeon.skin = skin;
        expectSummitToEndInTheWallsColour(skin, /*cave=*/true);
    }
}

TEST_F(PictureArtTest, EverySkinHasItsThreeIcons) {
    GameData::load();
    // With no skins the loops below would check nothing and pass.
    ASSERT_FALSE(GameData::items.skins.empty());
    for (const char* quality : kQualities)
        for (const auto& skin : GameData::items.skins)
            for (const char* part : {skins::kHead, skins::kOutfit, skins::kTattoo})
                EXPECT_TRUE(sizeOf(quality + skins::icon(part, skin.name))) << quality << part << " " << skin.name;
}

} // namespace
