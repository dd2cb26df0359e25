/*
 * Runs the whole game-over screen and checks what it offers, what its buttons ask for, and what
 * happens when time runs out or the screen goes away too soon. The fixture starts with nothing on
 * offer, so a test first sets up the save, the clock or the scripted video it needs, and then
 * opens the screen. The screen's requests are collected as words in a list.
 */
#include "GameOverTest.h"
#include "screens/framework/Blink.h"
#include "toolkit/core/BRVTimeTracker.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using GameOverScreenTest = GameOverTest;

TEST_F(GameOverScreenTest, TheFirstOneShowsOnlyTheButtonsAndIsCounted) {
    GameData::general.game_count = 0;
    // Enough to order from the air post, so its absence is due to this being the first game over.
    GameData::general.gems = 150;
    openScreen();
    EXPECT_THAT(textsOf(screen), IsEmpty());
    EXPECT_EQ(GameData::general.game_count, 1);
    EXPECT_EQ(GameData::general.share_count, 1);

    tapPicture("button_restart");
    EXPECT_THAT(requests, ElementsAre("restart"));
}

TEST_F(GameOverScreenTest, OffersTheCaveWhileItsKeyIsReadyOrItIsStillOpen) {
    const auto offered = [](GameData::DUNGEON::DUNGEON_STATE state) {
        // Writes the state straight into the save, so that the checks below differ only in state
        // and clock.
        GameData::dungeon.state = state;
        return GameOverFacts::gather(0).cave;
    };
    startCave();
    GameData::dungeon.completed_count = 0;
    EXPECT_FALSE(offered(GameData::DUNGEON::CLOSED));
    EXPECT_TRUE(offered(GameData::DUNGEON::STARTED));
    // Ten minutes turn two answers round: the started cave has run out, while the closed one has
    // its key ready.
    shiftCalendar(10 * 60);
    EXPECT_TRUE(offered(GameData::DUNGEON::CLOSED));
    EXPECT_FALSE(offered(GameData::DUNGEON::OPEN));
    EXPECT_FALSE(offered(GameData::DUNGEON::STARTED));
}

TEST_F(GameOverScreenTest, ACaveThatRunsOutIsClosedAndSlidesAway) {
    startCave();
    openScreen();
    EXPECT_TRUE(findText("09:59"));
    tapPicture("button_over_play");
    EXPECT_THAT(requests, ElementsAre("cave"));

    shiftCalendar(10 * 60);
    advance(0.5f);
    EXPECT_FALSE(isInView(findPicture("dungeon_over_popup")));
    // Reloading shows that the closing was saved and not merely noted in memory.
    GameData::load();
    EXPECT_EQ(GameData::dungeon.state, GameData::DUNGEON::CLOSED);
}

TEST_F(GameOverScreenTest, TheChestOpensOnceAndItsPanelIsGoneForGood) {
    brv::BRVTimeTracker::getInstance().setTimerSynced(true);
    // A stamp of 0 puts the last gift far in the past, so the chest is due.
    GameData::general.free_gift_stamp = 0;
    openScreen();
    const engine::Node* chest = findPicture("gift_ready_btn_frame");
    tap(chest);
    tap(chest);
    EXPECT_THAT(requests, ElementsAre("chest"));

    // Hiding and showing brings panels back, but not that of a chest already opened.
    screen->hideAll();
    screen->showAll();
    advance(1);
    EXPECT_FALSE(isInView(chest));
}

TEST_F(GameOverScreenTest, TheVideoPaysOnceHoweverFastThePlayerTaps) {
    kit.videoAvailable = true;
    openScreen();
    const engine::Node* panel = findPicture("video_btn_frame");
    for (int frame = 0; frame < 30; ++frame) {
        tap(panel);
        tap(panel);
        step();
    }
    // 60 taps in 30 frames have to bring a single payment. The 30 gems are the reward for one
    // video, not one gem for each frame.
    EXPECT_EQ(GameData::general.gems, 30);
}

TEST_F(GameOverScreenTest, AVideoThatOutlastsTheScreenTouchesNothing) {
    kit.videoAvailable = true;
    kit.outcome = ScriptedAds::Outcome::Stalls;
    openScreen();
    tapPicture("video_btn_frame");
    payAfterClosing();
    // A payment reaching the closed screen would have gone through the gem callback set in
    // openScreen() and raised this total.
    EXPECT_EQ(GameData::general.gems, 0);
}

TEST_F(GameOverScreenTest, AScreenshotThatOutlastsTheScreenIsNotShared) {
    openScreen();
    screen->buttonPressShare();
    advance(0.1f);
    // This first share proves that 0.1 s is enough for a picture to go out, so the unchanged count
    // below is due to the destroyed screen and not to a short wait.
    ASSERT_EQ(activity.shares.size(), 1u);

    screen->buttonPressShare();
    screen->destroy();
    advance(0.1f);
    EXPECT_EQ(activity.shares.size(), 1u);
}

TEST_F(GameOverScreenTest, TheShareIntroHoldsTheButtonsAndLeavesTheThirdBlinking) {
    openScreen();
    screen->showShare(true);
    advance(2);
    tapPicture("button_restart");
    EXPECT_THAT(requests, IsEmpty());

    // 3.5 s after its start the intro is over and the buttons respond again.
    advance(1.5f);
    EXPECT_TRUE(isBlinking(findPicture("button_share_small")));
    tapPicture("button_restart");
    EXPECT_THAT(requests, ElementsAre("restart"));
}

class GameOverOnATabletTest : public GameOverTest {
protected:
    // At 3:4 the frame is wider than the 720 by 1280 content, so a part moved just past the
    // content's edge would still be visible.
    GameOverOnATabletTest() : GameOverTest({.frame = {768, 1024}}) {}
};

TEST_F(GameOverOnATabletTest, HiddenPartsAreOutOfViewThoughTheScreenIsWiderThanTheContent) {
    // Pays for an order, which puts the air post's table among the parts to look for.
    GameData::general.gems = 150;
    openScreen();
    const engine::Node* parts[] = {findPicture("airpost_table"), findPicture("quests_table"),
                                   findPicture("button_restart")};
    for (const bool shown : {false, true}) {
        shown ? screen->showAll() : screen->hideAll();
        advance(1);
        for (const engine::Node* part : parts)
            EXPECT_EQ(isInView(part), shown);
    }
}

} // namespace
