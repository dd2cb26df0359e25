/*
 * Plays the whole game from its launch through a scripted climber: the tutorial and the passage to
 * the second mountain, the sound around the first tap, a trip to the background during the splash,
 * and a climb in each mountain theme. The steps wait for texts or screens to appear before acting,
 * so their order follows what a player sees. Results are checked in the running game, in the save
 * and in the tracked events.
 */
#include "game_state/Themes.h"
#include "gameplay/map/LayerGameplayLoading.h"
#include "screens/menu/LayerUIFullScreenRate.h"
#include "screens/menu/LayerUIMenu.h"
#include "support/GameTest.h"
#include "support/SaveEdits.h"
#include "support/Speakers.h"
#include "toolkit/media/BRVSound.h"

using namespace engine;
using namespace test;

namespace {

class FirstClimbTest : public GameTest {
protected:
    void watchTheFlyOver() {
        launch();
        awaitText("60 METERS");
        // This tap comes too early on purpose and must be lost, not kept for when the climb
        // begins.
        climber.tapScreen();
        EXPECT_TRUE(climb()->getPlayer()->getPlayerIdle()) << "the fly-over takes no taps";
        awaitText("PEAK IN 60 M");
        EXPECT_FALSE(find<LayerUIMenu>());
    }

    void followTheTutorial() {
        ASSERT_TRUE(climber.start());
        // Tapped right after the start, when no rock is in reach. Outside the tutorial such a miss
        // would end the run.
        climber.tapScreen();
        EXPECT_FALSE(climb()->getPlayer()->getPlayerDead()) << "the tutorial forgives a miss";

        for (const char* prompt : {"TAP THE SCREEN\nTO GRAB", "GRAB AGAIN!", "GRAB AGAIN!"}) {
            awaitText(prompt);
            const Vec2 hand = climb()->getPlayer()->getHandPosition();
            // The swing must stand completely still while a prompt is shown. Twenty seconds would
            // carry a moving hand far away, and the tap must then still count as a perfect grab.
            advance(20);
            EXPECT_EQ(climb()->getPlayer()->getHandPosition(), hand) << "he waits for the tap";
            climber.tapScreen();
            EXPECT_FALSE(findText(prompt));
            advance(0.2f);
        }
        // Three perfect grabs at two points each.
        EXPECT_EQ(climb()->getPlayerScore(), 6);
    }

    void leaveTheSummit() {
        // The name is read before leaving, because the current mountain changes along the way. The
        // checks below first expect the old name and, after the tap, the new one.
        const std::string name = GameData::mountains.configurations[0].name;
        awaitText("NO THANKS");
        advance(6);
        tap(findText("NO THANKS"));
        awaitText("TAP TO CONTINUE");
        EXPECT_TRUE(findText("MOUNT " + name));

        advance(0.5f);
        climber.tapScreen();
        EXPECT_TRUE(findText("MOUNT " + GameData::getCurrentMountain().name));
        awaitNode<LayerGameplayLoading>();
        awaitScene();
    }
};

TEST_F(FirstClimbTest, AFreshInstallGoesThroughTheTutorialToTheTopOfTheSecondMountain) {
    watchTheFlyOver();
    followTheTutorial();

    ASSERT_TRUE(climber.climbToTop());
    const int score = climb()->getPlayerScore();
    // The six tutorial points are included: 3 grabs there and 30 more on the way up make 33, at
    // two points each.
    EXPECT_EQ(score, 66) << "33 perfect grabs";
    EXPECT_EQ(savedGems(), 6);
    EXPECT_EQ(GameData::getCurrentQuest().progress, score) << "the first quest is for points";
    EXPECT_EQ(trackedEvents(*this, "level_started").at(0).param1, 60);
    EXPECT_EQ(trackedEvents(*this, "level_completed").size(), 1);

    leaveTheSummit();
    EXPECT_EQ(saved("mountains", "mountain_index"), 1);
    EXPECT_EQ(climb()->getPlayerScore(), score) << "the run goes on";
    EXPECT_TRUE(findText("PEAK IN 100 M"));

    // The rating screen appears at the foot of the second mountain and has to be closed before the
    // climber can go on.
    awaitNode<LayerUIFullScreenRate>();
    advance(2);
    tapPicture("button_close");
    await([] { return !find<LayerUIFullScreenRate>(); }, "the rate screen to close");
    ASSERT_TRUE(climber.climbToTop());
    EXPECT_GT(climb()->getPlayerScore(), score + 48);
    EXPECT_EQ(trackedEvents(*this, "level_completed").size(), 2);
    EXPECT_THAT(trackedEvents(*this, "level_failed"), ::testing::IsEmpty());
}

TEST_F(FirstClimbTest, TheAmbiencePlaysUntilTheFirstTapAndTheMusicFollowsTheRun) {
    Speakers speakers;
    launch([] { GameData::general.music = true; });
    const Sound* waterfall = brv::BRVSound::getInstance().getLoadedSound("sfx_amb_waterfall");
    // The sound is already loaded at this point, but it must stay silent until the menu is
    // reached.
    EXPECT_FALSE(waterfall->isPlaying());

    awaitText("TAP TO START");
    advance(1.5f);
    EXPECT_TRUE(waterfall->isPlaying());
    EXPECT_FLOAT_EQ(waterfall->getVolume(), 0.15f);

    climber.tapScreen();
    advance(0.5f);
    // The second tap falls in the middle of the fade-out. The volume must keep sinking from 0.15
    // and reach silence half a second later, not start again.
    climber.tapScreen();
    step();
    EXPECT_LT(waterfall->getVolume(), 0.06f) << "a second tap does not bring it back";
    advance(0.5f);
    EXPECT_FALSE(waterfall->isPlaying());
    EXPECT_GT(speakers.listen(0.5f).loudness(), 0.01f);
}

TEST_F(FirstClimbTest, GoingToTheBackgroundOnTheSplashLeavesTheSaveAlone) {
    start([] { GameData::general.gems = 77; });
    // Memory is cleared while the save still holds 77. Going to the background normally saves, and
    // doing so before the save has been loaded would overwrite it with these defaults.
    GameData::general = {};
    application.enterBackground();
    EXPECT_EQ(savedGems(), 77);

    advance(5);
    EXPECT_FALSE(climb()) << "nothing moves in the background";
    application.enterForeground();
    advance(2);
    // Adding one gives 78 only if the 77 was loaded in the meantime, and reading it back shows
    // that saving works again after the splash.
    GameData::general.gems += 1;
    application.enterBackground();
    EXPECT_EQ(savedGems(), 78);
}

// Does not derive from GameTest, as each test builds its own Game with a seed that depends on the
// theme.
class GeneratedMountainTest : public ::testing::TestWithParam<int> {};

TEST_P(GeneratedMountainTest, CanBeClimbedByHandAtFullSpeed) {
    const int skin = GetParam();
    // A fixed seed per theme, such as 103 for skin 3, makes a failing wall come out the same on
    // the next run.
    Game game({.seed = static_cast<std::uint32_t>(100 + skin)});
    game.launch([skin] { travelTo(8, skin); });
    ASSERT_TRUE(game.climber.climbToTop());
    // Reaching the top is not yet the end: the index moves from 8 to 9 only once the flag is
    // planted, so the test waits for that before looking for missing assets.
    game.await([] { return GameData::mountains.mountain_index == 9; }, "the flag");
    EXPECT_THAT(game.missingAssets(), ::testing::IsEmpty());
}

// The themes come straight from the game's own cycle, so one added there is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(Themes, GeneratedMountainTest, ::testing::ValuesIn(themes::kMountainCycle));

} // namespace
