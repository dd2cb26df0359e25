/*
 * Checks what the main menu's buttons ask for and how the gift, quest and cave buttons reflect the
 * saved game. The fixture is the menu's delegate and notes its requests as words. Tests change the
 * save or the clock and then either reopen the menu or let a frame pass, depending on whether the
 * button is to be right from the start or has to follow the change.
 */
#include "game_state/GameUtil.h"
#include "screens/framework/Blink.h"
#include "screens/menu/LayerUIMenu.h"
#include "support/ScreenTest.h"
#include "toolkit/core/BRVTimeTracker.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class MainMenuTest : public ScreenTest, public LayerUIMenuDelegate {
protected:
    // Keeps the tracker from syncing by itself, so that a test decides when the server's time is
    // known.
    MainMenuTest() { timeTracker.setTimerSyncEnabled(false); }

    void openMenu() {
        // Clears the menu from an earlier call, so that a search by picture finds the new one and
        // not a leftover.
        scene()->removeAllChildren();
        watchTapsBelow();
        open<LayerUIMenu>(80)->setDelegate(this);
    }

    void onMenuShowQuests() override { requests.emplace_back("quests"); }
    void onMenuShowProgress() override { requests.emplace_back("progress"); }
    void onMenuShowCustomize() override { requests.emplace_back("customize"); }
    void onMenuShowGift(bool first) override { requests.emplace_back(first ? "gift" : "second gift"); }
    void onMenuShowDungeons() override { requests.emplace_back("dungeon"); }
    void onMenuShowShop() override { requests.emplace_back("shop"); }

    brv::BRVTimeTracker& timeTracker = brv::BRVTimeTracker::getInstance();
    std::vector<std::string> requests;
};

TEST_F(MainMenuTest, ButtonsAskForTheirScreensAndOtherTapsGoThrough) {
    // Without the server's time the gift button would show the picture for a missing connection
    // instead of gem_on.
    timeTracker.sync();
    openMenu();
    for (const char* button : {"quests", "progress", "shop", "customize", "gem_on", "dungeon"})
        tapPicture(std::string("button_") + button);
    EXPECT_THAT(requests, ElementsAre("quests", "progress", "shop", "customize", "gift", "dungeon"));
    EXPECT_EQ(tapsBelow, 0);

    tapPicture("logo");
    tap(findText("TAP TO PLAY"));
    // The logo and the caption are no buttons, so both taps go through to the game.
    EXPECT_EQ(tapsBelow, 2);
}

TEST_F(MainMenuTest, TheGiftButtonFollowsTheServerTimeAndTheChest) {
    GameData::general.free_gifts_taken = 5;
    // A gift taken just now makes the chest wait.
    GameData::general.free_gift_stamp = GameUtil::getUnsynchedTime();
    openMenu();

    tapPicture("gem_no_connection");
    EXPECT_THAT(messageBoxes, ElementsAre("Warning: Please check your internet connection"));
    ASSERT_TRUE(timeTracker.getTimerSynced()) << "the press asks the server again";

    // Leaves 3725 seconds: 3600 + 2 * 60 + 5, shown as 01:02:05.
    shiftCalendar(GameData::getTimeLeftForGift() - 3725);
    // A frame of no length refreshes the caption without using up any of the time left.
    step(0);
    EXPECT_TRUE(findText("01:02:05"));
    tapPicture("gem_off");
    EXPECT_TRUE(requests.empty());

    shiftCalendar(3725);
    advance(0.5f);
    const Sprite* ready = findPicture("gem_on_1");
    ASSERT_TRUE(ready);
    // The countdown has to go along with the waiting state.
    EXPECT_TRUE(ready->getChildren().empty());

    // Resets the wait with the menu still open, so the button has to notice it within a frame.
    GameData::general.free_gift_stamp = GameUtil::getUnsynchedTime();
    step();
    EXPECT_TRUE(findPicture("gem_off"));

    timeTracker.setTimerSynced(false);
    step();
    EXPECT_THAT(textsOf(findPicture("gem_no_connection")), ElementsAre()) << "it has a caption of its own";
}

TEST_F(MainMenuTest, TheQuestsButtonBlinksUntilPressedWhileARewardWaits) {
    const auto blinks = [this] {
        openMenu();
        return isBlinking(findPicture("button_quests"));
    };
    EXPECT_FALSE(blinks());

    GameData::getCurrentQuest().progress = GameData::getCurrentQuest().target;
    EXPECT_TRUE(blinks());
    tapPicture("button_quests");
    // button_quests_0 is the picture at rest, so a press must also put it back and not stop on the
    // lit one.
    EXPECT_FALSE(isBlinking(findPicture("button_quests_0")));

    // The quest is still at its target, so the collected reward alone has to end the blinking.
    GameData::getCurrentQuestWave().reward_collected = true;
    EXPECT_FALSE(blinks());
}

TEST_F(MainMenuTest, TheCaveButtonBlinksWhileTheCaveCanBeEntered) {
    using Cave = GameData::DUNGEON;
    const int now = GameUtil::getUnsynchedTime();
    // A stamp of 0 lies far in the past: it makes the key of a closed cave ready, but means that a
    // started cave has run out. An open cave can be entered even with a fresh key stamp.
    const struct {
        Cave cave;
        bool blinks;
    } cases[] = {
        {{.key_stamp = now, .state = Cave::OPEN}, true},       {{.key_stamp = now, .state = Cave::CLOSED}, false},
        {{.key_stamp = 0, .state = Cave::CLOSED}, true},       {{.dungeon_stamp = now, .state = Cave::STARTED}, true},
        {{.dungeon_stamp = 0, .state = Cave::STARTED}, false},
    };

    for (const auto& each : cases) {
        GameData::dungeon = each.cave;
        openMenu();
        // Taking the row by reference makes the pointer difference its index in the table.
        EXPECT_EQ(isBlinking(findPicture("button_dungeon")), each.blinks) << "case " << &each - cases;
    }
}

} // namespace
