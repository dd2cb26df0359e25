/*
 * Tests the mountain chest, which offers gems for a video and can be declined after a while. The
 * callbacks append words to one list, so a test sees which outcomes were reported and in what
 * order. The size of the reward comes from the remote settings, which the tests change before they
 * show the screen.
 */
#include "publisher_kit/Orvix.h"
#include "publisher_kit/RemoteConfig.h"
#include "screens/rewards/LayerUIFullscreenMountainBox.h"
#include "screens/rewards/RewardScreenTest.h"

#include <climits>

using namespace engine;
using namespace test;
using namespace testing;

namespace {

class MountainChestTest : public RewardScreenTest {
protected:
    /// Wider than the play area.
    MountainChestTest() : RewardScreenTest({.frame = {768, 1024}}) {}

    void show() {
        // A test may show the screen several times, and each round must start with an empty list.
        reports.clear();
        screen = scene()->add<LayerUIFullscreenMountainBox>();
        screen->show();
        screen->setOnSendGems([this] { reports.push_back("gems"); });
        screen->setOnWatchAdCallback([this] { reports.push_back("watched"); });
        screen->setOnCancelCallback([this] { reports.push_back("cancelled"); });
    }

    // Weak because the screen removes itself when it is done, which the tests check.
    Weak<LayerUIFullscreenMountainBox> screen;
    std::vector<std::string> reports;
};

TEST_F(MountainChestTest, TheFirstPressDecidesTheOneOutcome) {
    const struct {
        bool available;
        Outcome outcome;
        std::vector<std::string> reports;
    } cases[] = {
        {true, Outcome::Pays, {"gems", "watched"}},
        {true, Outcome::ClosedEarly, {"cancelled"}},
        {true, Outcome::Fails, {"cancelled"}},
        {false, Outcome::Pays, {"cancelled"}},
    };
    for (const auto& each : cases) {
        kit.videoAvailable = each.available;
        kit.outcome = each.outcome;
        kit.videosShown = 0;
        show();
        // Long enough for the decline text to react, so that the tap on it below is a real rival
        // to the presses on the chest.
        advance(5.1f);
        tapPicture("button_mountain_chest", 3);
        tap(findText("NO THANKS"));
        advance(3.1f);

        EXPECT_EQ(reports, each.reports);
        EXPECT_EQ(kit.videosShown, each.available ? 1 : 0);
        ASSERT_FALSE(screen);
    }
}

TEST_F(MountainChestTest, TakesNoGemsAwayWhateverTheServerSays) {
    // A negative setting gives no gems instead of taking some, and the largest int must stay as it
    // is and not wrap round to a negative number.
    for (const auto& [configured, reward] : {std::pair{-100, 0}, {INT_MAX, INT_MAX}}) {
        OrvixInternal::RemoteConfig::getInstance().updateWithJSON(
            Orvix::config, R"({"game_settings":{"top_chest_reward":)" + std::to_string(configured) + "}}");
        show();
        EXPECT_EQ(screen->getReward(), reward);
    }
}

TEST_F(MountainChestTest, SettingsWithoutTheRewardLeaveTheBuiltInOne) {
    OrvixInternal::RemoteConfig::getInstance().updateWithJSON(Orvix::config, R"({"game_settings":{}})");
    show();
    // The built-in reward is 50 plus 3 to 15, so 53 to 65.
    EXPECT_THAT(screen->getReward(), AllOf(Ge(50 + 3), Le(50 + 15)));
}

TEST_F(MountainChestTest, CanBeDeclinedOnlyOnceNoThanksShows) {
    show();
    // At 4.7 seconds the tap is still ignored; the same tap three seconds later declines, and the
    // chest pressed right after it starts no video.
    advance(4.7f);
    tap(findText("NO THANKS"));
    advance(3);
    ASSERT_THAT(reports, IsEmpty());

    tap(findText("NO THANKS"));
    tapPicture("button_mountain_chest");
    advance(2);
    EXPECT_THAT(reports, ElementsAre("cancelled"));
    EXPECT_EQ(kit.videosShown, 0);
}

TEST_F(MountainChestTest, NoThanksDoesNotComeUpOverAFallingChest) {
    kit.videoAvailable = false;
    show();
    advance(4);
    tapPicture("button_mountain_chest");
    // Ends at 5.2 seconds, when the decline text would be up had the chest not been pressed at 4.
    advance(1.2f);
    EXPECT_EQ(findText("NO THANKS")->getOpacity(), 0);
}

TEST_F(MountainChestTest, StandsInTheMiddleOfAWideScreen) {
    show();
    advance(2);
    EXPECT_FLOAT_EQ(screen->getGemPosition().x, centreOf(scene()).x);
}

TEST_F(MountainChestTest, ALateVideoReportsNothing) {
    // Keeps the video open, so that its payment comes after the screen has been removed.
    kit.outcome = Outcome::Stalls;
    show();
    advance(2);
    tapPicture("button_mountain_chest");
    payAfterRemoving(screen);
    EXPECT_THAT(reports, IsEmpty());
}

} // namespace
