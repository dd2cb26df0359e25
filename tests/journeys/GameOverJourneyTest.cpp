/*
 * Plays runs from the menu to the game-over screen and checks its offers, popups and buttons
 * mainly against what reaches the save. A test passes launchToMenu an edit of the save that
 * decides what can be offered, then taps pictures or texts and lets game time pass. Video outcomes
 * are scripted, and a ScriptedActivity records the pages and shares asked for. Where a payment
 * comes with a delay, a restart or a shutdown is put into that gap.
 */
#include "app/SceneDungeon.h"
#include "app/SceneMain.h"
#include "game_state/ProductSettings.h"
#include "screens/framework/Blink.h"
#include "screens/game_over/ObjectUIFullScreenGameOverFollow.h"
#include "support/Falls.h"
#include "support/GameTest.h"
#include "support/SaveEdits.h"
#include "support/ScriptedActivity.h"

#include <filesystem>

using namespace test;
using testing::ElementsAre;

namespace {

using GameOverJourneyTest = GameTest;
using brv::BRVExtPlatformAndroid;

// The first tap ends in a video closed early, which has to leave the saved gems at 0 and the offer
// usable, since the second tap goes to the same node. The click event counts taps and not
// payments, hence 2 for one reward.
TEST_F(GameOverJourneyTest, AVideoPaysItsGemsOnlyWhenWatchedToTheEnd) {
    launchToMenu(leaveNothingOnOffer);
    playToGameOver();
    const engine::Node* offer = awaitText("GET 30 GEMS!");

    ads.outcome = ScriptedAds::Outcome::ClosedEarly;
    tap(offer);
    advance(1);
    EXPECT_EQ(savedGems(), 0);

    ads.outcome = ScriptedAds::Outcome::Pays;
    tap(offer);
    advance(1);
    EXPECT_EQ(savedGems(), 30);
    EXPECT_LT(centreOf(offer).x, 0);
    EXPECT_EQ(trackedEvents(*this, "free_gems_click").size(), 2u);
}

// Marks two follows as done, which leaves Instagram for the panel to offer.
void leaveOneNetworkToFollow() {
    leaveNothingOnOffer();
    GameData::mountains.mountain_index = 1;
    GameData::general.score_high = 100;
    GameData::general.follow_fb = true;
    GameData::general.follow_twitter = true;
}

TEST_F(GameOverJourneyTest, AFollowOpensThePageAndPaysOnce) {
    ScriptedActivity activity;
    launchToMenu(leaveOneNetworkToFollow);
    fallUntilShown(*this, "gameover/follow/");
    EXPECT_TRUE(findPicture("follow_instagram"));

    // A fifth of a second after the tap the follow is already saved but its 50 gems are not. A
    // second tap in that gap opens the page again, hence two entries in pages, yet the total must
    // be 50 and not 100.
    tapPicture("follow/button", 0.2f);
    EXPECT_TRUE(saved("general", "follow_insta"));
    EXPECT_EQ(savedGems(), 0);
    tapPicture("follow/button", 2);
    EXPECT_EQ(savedGems(), 50);
    const std::string& page = ProductSettings::current().instagramURL;
    EXPECT_THAT(activity.pages, ElementsAre(page, page));

    // A press that the panel reports as it leaves.
    find<ObjectUIFullScreenGameOverFollow>()->getOnFollow()(2);
    director().shutDown();
    EXPECT_EQ(savedGems(), 50);
}

// The restart comes 0.05 seconds after the tap, while the payment is still due, so the 50 gems
// must survive the change of scene and show on the screen that follows.
TEST_F(GameOverJourneyTest, AFollowIsPaidEvenIfThePlayerRestartsAtOnce) {
    ScriptedActivity activity;
    launchToMenu(leaveOneNetworkToFollow);
    fallUntilShown(*this, "gameover/follow/");
    tapPicture("follow/button", 0.05f);
    tapPicture("button_restart", 2);
    EXPECT_EQ(savedGems(), 50);
    EXPECT_TRUE(findText("50"));
}

TEST_F(GameOverJourneyTest, AFollowIsPaidEvenIfTheProgramEndsAtOnce) {
    ScriptedActivity activity;
    launchToMenu(leaveOneNetworkToFollow);
    fallUntilShown(*this, "gameover/follow/");
    tapPicture("follow/button", 0.05f);
    director().shutDown();
    EXPECT_EQ(savedGems(), 50);
}

TEST_F(GameOverJourneyTest, TheRateButtonLeadsToTheStore) {
    ScriptedActivity activity;
    launchToMenu(leaveNothingOnOffer);
    fallUntilShown(*this, "buttons/button_rate");
    tapPicture("buttons/button_rate");
    tapPicture("star_empty");
    tapPicture("rate_screen/button_rate", 1.5f);
    EXPECT_THAT(activity.pages, ElementsAre(ProductSettings::current().storeURL));
    EXPECT_FALSE(findPicture("rate_screen"));
}

TEST_F(GameOverJourneyTest, TheQuestsPopupMovesOnWithThePanelUnderIt) {
    launchToMenu([] {
        leaveNothingOnOffer();
        finishQuestWave();
        GameData::getCurrentQuestWave().reward_collected = true;
    });
    playToGameOver();
    tapPicture("quests_table");
    ASSERT_TRUE(findText("WAVE 1 DONE!"));

    // 90 * 60 is 5400 seconds, the length of the wait between waves. The bonus is marked as
    // collected, so nothing else holds the next wave back and the zero-based index goes to 1.
    shiftCalendar(90 * 60);
    advance(1);
    EXPECT_TRUE(findText("QUEST 1 / 5"));
    EXPECT_EQ(saved("quests", "wave_index"), 1);
}

TEST_F(GameOverJourneyTest, TheCavesPopupClosesTheCaveWithThePanelUnderIt) {
    launchToMenu([] {
        leaveNothingOnOffer();
        startCave();
    });
    playToGameOver();
    tapPicture("button_over_play");
    ASSERT_TRUE(findText("CAVE IS OPEN"));

    shiftCalendar(10 * 60);
    advance(1);
    EXPECT_TRUE(findText("CAVE IS CLOSED"));
    EXPECT_FALSE(findText("CAVE IS OPEN"));
}

TEST_F(GameOverJourneyTest, AGoodRunIsShownOffAndShared) {
    ScriptedActivity activity;
    launchToMenu([] {
        leaveNothingOnOffer();
        GameData::mountains.mountain_index = 1;
    });
    fallUntilShown(*this, "frame_share");
    EXPECT_TRUE(saved("general", "share_intro"));
    advance(1.5f);

    tapPicture("button_share_small");
    ASSERT_EQ(activity.shares.size(), 1u);
    EXPECT_EQ(activity.shares[0].text, "Can you beat my score? #VANTORRA");
    EXPECT_TRUE(std::filesystem::is_regular_file(activity.shares[0].path));
    EXPECT_FALSE(findPicture("share_bg"));
    EXPECT_FALSE(isBlinking(findPicture("button_share_small")));
    // Calls the platform's callback by hand. The report of 0 must leave the count above zero, so
    // that the zero after the report of 1 further down proves a reset. The step lets the game take
    // the report in before the save is read.
    BRVExtPlatformAndroid::on_share_event(0);
    step();
    EXPECT_GT(saved("general", "share_count"), 0);

    tapPicture("button_share_small");
    BRVExtPlatformAndroid::on_share_event(1);
    step();
    EXPECT_EQ(saved("general", "share_count"), 0);
}

TEST_F(GameOverJourneyTest, ACaveCanBeTriedAgainUntilItsTimeRunsOut) {
    launchToMenu([] {
        leaveNothingOnOffer();
        startCave();
        GameData::general.gems = 7;
    });
    enterCave();
    playToGameOver();
    restartAndFall(*this);
    ASSERT_TRUE(find<SceneDungeon>());
    EXPECT_TRUE(findText("CAVE WILL CLOSE IN"));
    EXPECT_TRUE(findPicture("button_over_leave_top"));

    // Ten minutes use up the cave's time. The retry and the upper way out must then be gone, and
    // the lower button leads back to the mountain.
    shiftCalendar(10 * 60);
    awaitText("TIME'S UP");
    EXPECT_FALSE(findPicture("button_restart"));
    EXPECT_FALSE(findPicture("button_over_leave_top"));

    tapPicture("button_over_leave_bot");
    awaitScene();
    ASSERT_TRUE(find<SceneMain>());
    playToGameOver();
    EXPECT_FALSE(findPicture("dungeon_over_popup"));
    EXPECT_EQ(savedGems(), 7);
    EXPECT_EQ(saved("dungeon", "completed_count"), 3);
}

} // namespace
