/*
 * Walks through the boxes, chests, caves and quests that give rewards, shooting each stage of
 * their opening. Helpers bring the game to a box or popup, and the tours then knock, tap and wait
 * in a fixed rhythm. The delays pick the moment within an animation, so changing one changes what
 * the picture shows. Some tours edit GameData while the menu is up and open the popup afresh to
 * show the new state.
 */
#include "Tour.h"
#include "game_state/GameUtil.h"
#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "screens/rewards/LayerUIFullscreenMountainBox.h"
#include "support/SaveEdits.h"

namespace gallery {

namespace {

/// Opens a popup from the menu, takes its picture and closes it.
void peek(Stage& stage, const char* button, const std::string& name) {
    stage.tapPicture(button, 1);
    stage.shoot(name);
    stage.pressBack();
}

// Starts once the box asks to be broken, so callers only have to bring it up. It takes five knocks
// in all: four crack it and the fifth breaks it.
void tourBox(Stage& stage) {
    stage.awaitPicture("tap_to_break");
    stage.shootAfter(0.6f, "1_whole");
    stage.knock(4);
    stage.shootAfter(0.8f, "2_cracked");
    stage.knock(1);
    stage.shootAfter(0.3f, "3_breaking");
    stage.shootAfter(2.5f, "4_prize");
}

// The flag decides the prize: with every cave skin already owned, the box holds gems.
void tourSpecialBox(Stage& stage, bool everySkinOwned) {
    stage.launchToMenu([everySkinOwned] {
        GameData::dungeon.state = GameData::DUNGEON::OPEN;
        if (everySkinOwned)
            test::unlockEveryCaveSkin();
    });
    stage.tapPicture("button_dungeon");
    stage.tapPicture("button_go_to_cave");
    stage.awaitScene();
    // Fails the tour here if the climb falls short, rather than later while waiting for a box.
    stage.require(stage.climber.climbToTop(), "the top of the cave");
    tourBox(stage);
}

const Tour kDailyChest("daily_chest", [](Stage& stage) {
    stage.launchToMenu([] { GameData::general.free_gift_stamp = 0; });
    stage.tapPicture("button_gem_on", 1.5f);
    stage.shoot("1_closed");
    // This chest takes three knocks, split two and one to catch it battered; the second chest
    // below gets all three at once.
    stage.knock(2);
    stage.shootAfter(1, "2_battered");
    stage.knock(1);
    stage.shootAfter(3, "3_open");

    // A theme with the other make of chest.
    GameData::getCurrentMountain().skin = 5;
    // The second chest is reached from the open first one, without going back to the menu.
    stage.tapPicture("gift/reward", 1.5f);
    stage.shoot("4_second_closed");
    stage.knock(3);
    stage.shootAfter(3, "5_second_open");
});

// Brings both mountain chest tours to the same moment, 5.2 seconds after the box screen appears,
// where they part by accepting or declining.
void reachMountainChest(Stage& stage) {
    stage.launchToMenu();
    stage.require(stage.climber.climbToTop(), "the top");
    stage.awaitNode<LayerUIFullscreenMountainBox>();
    stage.advance(5.2f);
}

const Tour kMountainChest("mountain_chest", [](Stage& stage) {
    reachMountainChest(stage);
    stage.shoot("1_offer");
    stage.tapPicture("button_mountain_chest", 1.1f);
    stage.shoot("2_burst");
    stage.shootAfter(1.2f, "3_loot");
});

const Tour kMountainChestDeclined("mountain_chest_declined", [](Stage& stage) {
    reachMountainChest(stage);
    stage.tap(test::findText("NO THANKS"));
    stage.shootAfter(0.8f, "1_dropping");
});

const Tour kParcel("parcel", [](Stage& stage) {
    stage.launchToMenu();
    stage.playToGameOver();
    // The first call fetches the screen's callback and the second pair of parentheses runs it,
    // which leads to the box without a tap.
    test::find<LayerUIFullScreenGameOver>()->getOnShowNewItem()();
    tourBox(stage);
});

const Tour kSpecialBox("special_box", [](Stage& stage) { tourSpecialBox(stage, /*everySkinOwned=*/false); });
const Tour kSpecialBoxOfGems("special_box_of_gems", [](Stage& stage) { tourSpecialBox(stage, true); });

const Tour kCaves("caves", [](Stage& stage) {
    // A reference, so the edits below reach the game's own data and show the next time the popup
    // opens.
    auto& cave = GameData::dungeon;
    stage.launchToMenu();
    cave.key_stamp = cave.dungeon_stamp = GameUtil::getUnsynchedTime();
    cave.completed_count = 2;
    peek(stage, "button_dungeon", "1_closed");
    // The stamps stay as they are; only the count of completed caves, from 2 to 0, turns the
    // closed cave into one that can be entered.
    cave.completed_count = 0;
    peek(stage, "button_dungeon", "2_go_now");
    stage.ads.videoAvailable = false;
    peek(stage, "button_dungeon", "3_no_video");
    cave.state = GameData::DUNGEON::OPEN;
    peek(stage, "button_dungeon", "4_open");
    cave.state = GameData::DUNGEON::STARTED;
    peek(stage, "button_dungeon", "5_started");
});

const Tour kQuests("quests", [](Stage& stage) {
    stage.launchToMenu([] { GameData::quests.wave_stamp = GameUtil::getUnsynchedTime(); });
    stage.ads.videoAvailable = false;
    peek(stage, "button_quests", "1_no_video");
    stage.ads.videoAvailable = true;
    peek(stage, "button_quests", "2_under_way");

    // Taken by reference, so the quests of the wave itself are filled up to their targets.
    for (auto& quest : GameData::getCurrentQuestWave().quests)
        quest.progress = quest.target;
    stage.tapPicture("button_quests");
    // The same button is tapped six times in all: three times before the first picture, twice
    // before the second and once before the last. A tap more or less would shift the pictures that
    // follow.
    for (int i = 0; i < 3; ++i)
        stage.tapPicture("button_gems");
    stage.shootAfter(2, "3_reached");
    for (int i = 0; i < 2; ++i)
        stage.tapPicture("button_gems");
    stage.shootAfter(2, "4_bonus");
    stage.tapPicture("button_gems");
    stage.shootAfter(2, "5_countdown");
});

} // namespace
} // namespace gallery
