/*
 * Climbs a known wall with a scripted climber and checks scoring, falling, checkpoints, storing
 * and revives. LadderTest writes the wall into the save before the launch, so heights and scores
 * can be worked out in advance: the ladder's rocks are 2 metres apart. ReviveTest builds on it and
 * starts its tests two grabs up the wall. Results are read from the running climb, from tracked
 * events and, after a shutdown or the end of a run, from the stored wall and save.
 */
#include "game_state/ConfigManager.h"
#include "gameplay/layers/LayerGameplayRevive.h"
#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "screens/menu/LayerUIMenu.h"
#include "support/GameTest.h"
#include "support/Walls.h"

using namespace engine;
using namespace test;
using Timing = TestClimber::Timing;
using Outcome = ScriptedAds::Outcome;

namespace {

class LadderTest : public GameTest {
protected:
    /// A wall of 60 metres, with a gem at 8 metres.
    void launchOnLadder(const std::vector<MapRock>& extraRocks = {}, const SaveEdit& edit = nullptr) {
        launchToMenu([&] {
            // The extra rocks go in right after the first one, so they precede the rest of the
            // ladder in the list, and that order decides between two rocks in reach. The gem is
            // placed before the insertion, while index 2 still means the ladder's own third rock.
            std::vector<MapRock> rocks = ladderTo(60);
            rocks[2].rock_gem = ObjectGameplayRock::kGemWaiting;
            rocks.insert(rocks.begin() + 1, extraRocks.begin(), extraRocks.end());
            storeWall(rocks);
            if (edit)
                edit();
        });
    }

    static ObjectGameplayRock* rockNear(float x, float y) {
        for (ObjectGameplayRock* rock : climb()->getActiveRocks())
            if (rock->getPosition().distance(Vec2{x, y} * metre()) < 0.01f * metre())
                return rock;
        return nullptr;
    }

    static bool hasFallen() { return climb()->getPlayer()->getPlayerDead(); }
    std::size_t runsEnded() const { return trackedEvents(*this, "level_failed").size(); }
};

TEST_F(LadderTest, OnlyNewHeightsScoreAndPerfectGrabsScoreDouble) {
    launchOnLadder();
    ASSERT_TRUE(climber.start());
    EXPECT_FALSE(find<LayerUIMenu>());
    EXPECT_EQ(climb()->getPlayerScore(), 0);

    ASSERT_TRUE(climber.grabNext(Timing::Early));
    EXPECT_EQ(climb()->getPlayerScore(), 1);
    EXPECT_FALSE(findText("PERFECT!"));

    // The early grab gave 1 and an exact one adds 2, which makes 3. This rock also bears the gem
    // and stands at 8 of 60 metres, hence 52 M.
    ASSERT_TRUE(climber.grabNext(Timing::Exact));
    EXPECT_EQ(climb()->getPlayerScore(), 3);
    EXPECT_TRUE(findText("PERFECT!"));
    EXPECT_EQ(savedGems(), 1);
    EXPECT_TRUE(findText("52 M"));

    // Without the pause, the PERFECT! found next could still be the one from the last grab. Going
    // down to 6.25 metres and up again reaches no new height, so neither score nor gems may move.
    advance(1);
    ASSERT_TRUE(climber.grab(rockNear(2.5f, 6.25f)));
    EXPECT_TRUE(findText("PERFECT!"));
    ASSERT_TRUE(climber.grabNext());
    EXPECT_EQ(climb()->getPlayerScore(), 3);
    EXPECT_EQ(savedGems(), 1);
    EXPECT_EQ(trackedEvents(*this, "level_started").size(), 1);
}

TEST_F(LadderTest, OfTwoRocksInReachTheEarlierInTheListIsTakenEvenIfFarther) {
    launchOnLadder({rockAt(2.5f, 6.65f, kSideBranch)});
    ASSERT_TRUE(climber.start());
    const Vec2 nearer = rockNear(2.5f, 6.25f)->getPosition();
    // Waits until the hand is within 0.1 metre of the ladder rock at 6.25, and so at least 0.3
    // from the extra rock at 6.65. The extra one must still win, being earlier in the list.
    await([&] { return climb()->getPlayer()->getHandPosition().distance(nearer) < 0.1f * metre(); }, "the hand");
    climber.tapScreen();
    EXPECT_EQ(climb()->getCurrentRock()->getRockPath(), kSideBranch);
}

TEST_F(LadderTest, ACheckpointCountsAboveItsHeightAndTheNextRunStartsThere) {
    launchOnLadder({}, [] { GameData::getCurrentQuest() = {.target = 5, .type = GameData::QUESTS::CHECKPOINT}; });
    ASSERT_TRUE(climber.climbTo(20));
    // On the rock at 20 metres the distance left still counts the full 60. One rock higher the
    // checkpoint holds and 40 remain, and the next run starts from 22 metres.
    EXPECT_EQ(climb()->getMetersLeft(), 60);
    ASSERT_TRUE(climber.grabNext());
    EXPECT_TRUE(findText("40 METERS"));
    EXPECT_EQ(GameData::getCurrentQuest().progress, 1);

    playToGameOver(2);
    EXPECT_EQ(trackedEvents(*this, "level_failed").at(0).param1, 34);
    EXPECT_TRUE(logged("VANTORRA_SCORE"));
    tapPicture("button_restart");
    awaitScene();
    EXPECT_EQ(climb()->getPlayerDistance(), 22);
    EXPECT_EQ(climb()->getPlayerScore(), 0);
    EXPECT_EQ(saved("general", "score_high"), 20);
}

TEST_F(LadderTest, TwoIdleTurnsAreAFallExceptOnTheFirstRock) {
    launchOnLadder();
    ASSERT_TRUE(climber.start());
    advance(30);
    EXPECT_FALSE(hasFallen());

    ASSERT_TRUE(climber.grabNext(Timing::Early));
    const float rotation = climb()->getPlayer()->getRotation();
    await(hasFallen, "the spin-out");
    EXPECT_NEAR(climb()->getPlayer()->getRotation() - rotation, 720, 25);
    awaitNode<LayerUIFullScreenGameOver>();
    EXPECT_EQ(GameData::general.tut_death_num, 1);
}

TEST_F(LadderTest, ABrokenRockFallsWithHimAndTheReviveIsOnTheLastSoundOne) {
    MapRock broken = rockAt(4.5f, 10.25f, kSideBranch);
    broken.rock_broken = 1;
    launchOnLadder({broken});
    ASSERT_TRUE(climber.grabNext(3));
    // Held weakly because the rock is destroyed during the test. It can still be read 0.4 seconds
    // into the fall, when it has dropped from 10.25 to below 9 metres, and must be null after 1.5.
    const Weak<ObjectGameplayRock> rock = rockNear(4.5f, 10.25f);
    EXPECT_FALSE(climber.grab(rock));
    EXPECT_TRUE(hasFallen());
    advance(0.4f);
    EXPECT_LT(rock->getPosition().y, 9 * metre());
    advance(1.1f);
    EXPECT_FALSE(rock) << "out of sight, and gone";

    tapPicture("button_free", 2.5f);
    EXPECT_EQ(climb()->getPlayer()->getPosition(), rockNear(2.5f, 10.25f)->getPosition());
    advance(1);
    EXPECT_TRUE(climb()->getPlayer()->isVisible());
}

TEST_F(LadderTest, ARockThatBrokeAwayIsNotStoredWhereItFellNorAnywhereElse) {
    MapRock broken = rockAt(4.5f, 10.25f, kSideBranch);
    broken.rock_broken = 1;
    launchOnLadder({broken});
    const std::size_t stored = MapFile::ofMountain(0).read().value().rocks.size();
    ASSERT_TRUE(climber.grabNext(3));
    ASSERT_FALSE(climber.grab(rockNear(4.5f, 10.25f)));
    awaitText("NO THANKS");
    tap(director().getFrameSize().at(0.5f, 0.15f));
    awaitNode<LayerUIFullScreenGameOver>();

    // The ladder stands at x = 2.5.
    const std::vector<MapRock> rocks = MapFile::ofMountain(0).read().value().rocks;
    // The broken rock stood 4.5 metres across, so a limit of 3 tells it from the ladder. The count
    // is needed as well, to show that no ladder rock was lost with it.
    EXPECT_THAT(rocks, ::testing::Each(::testing::Field(&MapRock::position_x, ::testing::Lt(3 * metre()))));
    EXPECT_EQ(rocks.size(), stored - 1);
}

TEST_F(LadderTest, QuittingInMidClimbKeepsTheCheckpointAndDoesNotGrowTheGemBack) {
    launchOnLadder();
    ASSERT_TRUE(climber.climbTo(24));
    director().shutDown();

    EXPECT_EQ(savedGems(), 1);
    const std::vector<MapRock> rocks = MapFile::ofMountain(0).read().value().rocks;
    EXPECT_EQ(std::ranges::count(rocks, ObjectGameplayRock::kGemWaiting, &MapRock::rock_gem), 0);
    EXPECT_EQ(std::ranges::count(rocks, 1, &MapRock::rock_checkpoint), 1);
}

TEST_F(LadderTest, TappingAllThroughTheSummitMovesOnByOneMountainAndQuittingThereKeepsIt) {
    launchOnLadder();
    ASSERT_TRUE(climber.climbToTop());
    const int score = climb()->getPlayerScore();
    await(
        [this] {
            // The condition itself taps, so there is a tap at each check while the summit plays
            // out. The score was read beforehand, and the comparison with score_last shows that
            // these taps add nothing.
            tap(Vec2{20, 200});
            return findText("NO THANKS") != nullptr;
        },
        "the chest");
    EXPECT_FALSE(hasFallen());
    director().shutDown();

    EXPECT_EQ(saved("mountains", "mountain_index"), 1);
    EXPECT_EQ(saved("general", "score_last"), score);
}

TEST_F(LadderTest, AQuestThatBeginsInTheMenuDoesNotInheritTheProgressOfTheOneBefore) {
    launchOnLadder({}, [] {
        GameData::getCurrentQuestWave().quest_index = 3;
        GameData::getCurrentQuest().progress = 2;
    });
    // Not by collecting it, for the popup has other ways too, such as the end of a wave's countdown.
    ++GameData::getCurrentQuestWave().quest_index;
    ASSERT_EQ(GameData::getCurrentQuest().type, GameData::QUESTS::METERS);

    ASSERT_TRUE(climber.grabNext(2));
    // Two grabs of 2 metres make 4; starting from the 2 left by the quest before would give 6.
    EXPECT_EQ(climb()->getQuestProgressStart(), 0);
    EXPECT_EQ(GameData::getCurrentQuest().progress, 4);
}

class ReviveTest : public LadderTest {
protected:
    void SetUp() override {
        launchOnLadder();
        // With the chance at 1 the second offer is certain to come. The two grabs then bring the
        // score to 4, so one more after a revive makes 6.
        ConfigManager::getInstance().getSecondReviveChance() = 1;
        ASSERT_TRUE(climber.grabNext(2));
    }

    void fallToOffer() {
        ASSERT_TRUE(climber.miss());
        awaitNode<LayerGameplayRevive>();
        advance(0.6f);
    }
};

TEST_F(ReviveTest, TheFirstIsFreeTheSecondTakesAVideoAndThereIsNoThird) {
    fallToOffer();
    EXPECT_TRUE(findText("REVIVE?"));
    tapPicture("button_free", 2.5f);
    EXPECT_EQ(ads.videosShown, 0);
    ASSERT_TRUE(climber.grabNext());
    EXPECT_EQ(climb()->getPlayerScore(), 6) << "the score goes on";

    fallToOffer();
    EXPECT_TRUE(findText("LAST CHANCE!"));
    const Vec2 button = centreOf(findPicture("button_video"));
    // The position is kept so that both taps land on the same spot, whatever has become of the
    // button. Together they may start one video and one revive, which with the free one makes 2
    // events.
    tap(button);
    tap(button);
    advance(2.5f);
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_EQ(trackedEvents(*this, "revive").size(), 2);
    EXPECT_EQ(runsEnded(), 0);

    ASSERT_TRUE(climber.miss());
    EXPECT_FALSE(find<LayerGameplayRevive>());
    awaitNode<LayerUIFullScreenGameOver>();
    application.enterBackground();
    EXPECT_EQ(saved("general", "free_revive"), false);
}

TEST_F(ReviveTest, AnEarlyTapBesideTheButtonDoesNothingAndTheCountdownDeclines) {
    fallToOffer();
    tap(Vec2{20, 200});
    // The countdown ends a little over 8 seconds after the offer appears: 0.6 in fallToOffer and
    // 7.5 here still find it, 0.3 more do not.
    advance(7.5f);
    EXPECT_TRUE(find<LayerGameplayRevive>());
    advance(0.3f);
    EXPECT_FALSE(find<LayerGameplayRevive>());
    EXPECT_EQ(runsEnded(), 1);
    EXPECT_TRUE(GameData::general.free_revive);
}

TEST_F(ReviveTest, AVideoThatFailsEndsTheRun) {
    GameData::general.free_revive = false;
    ads.outcome = Outcome::Fails;
    fallToOffer();
    tapPicture("button_video");
    EXPECT_TRUE(find<LayerUIFullScreenGameOver>());
    EXPECT_EQ(runsEnded(), 1);
}

TEST_F(ReviveTest, AVideoThatPaysAfterTheOfferWasDeclinedChangesNothing) {
    GameData::general.free_revive = false;
    ads.outcome = Outcome::Stalls;
    fallToOffer();
    // Ten seconds outlast the countdown, which has to stand still while the video gives no answer.
    // The tap beside the button, ignored early on, now declines, and the payment that arrives
    // afterwards may neither revive him nor end the run again.
    tapPicture("button_video", 10);
    EXPECT_EQ(runsEnded(), 0) << "the countdown waits for the video";

    tap(Vec2{20, 200});
    ads.finish(Outcome::Pays);
    advance(5);
    EXPECT_TRUE(hasFallen());
    EXPECT_EQ(runsEnded(), 1);
    EXPECT_THAT(trackedEvents(*this, "revive"), ::testing::IsEmpty());
}

} // namespace
