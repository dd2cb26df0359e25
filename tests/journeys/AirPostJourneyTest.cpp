/*
 * Plays through ordering a new item and receiving it in three ways: by waiting, by paying gems and
 * by watching a video. The tests begin with an order made on the game-over screen and end by
 * unpacking the parcel and playing on. Gems and item flags are read from the save and not from
 * memory, so the checks also show that each step was stored.
 */
#include "screens/framework/TapGuard.h"
#include "screens/game_over/AirPostButton.h"
#include "screens/rewards/LayerUIFullScreenNewItem.h"
#include "support/Falls.h"
#include "support/GameTest.h"
#include "support/SaveEdits.h"

using namespace test;

namespace {

class AirPostJourneyTest : public GameTest {
protected:
    // An order costs 150, so gems must be at least that. The amount chosen decides what is
    // affordable afterwards: 420 leaves 270, while 160 leaves 10.
    void orderWith(int gems) {
        launchToMenu([gems] {
            leaveNothingOnOffer();
            GameData::general.gems = gems;
        });
        playToGameOver();
        ASSERT_TRUE(findText("ORDER NEW ITEM!"));
        pressButton();
        EXPECT_EQ(savedGems(), gems - 150);
        EXPECT_TRUE(saved("items", "new_item_counting"));
    }

    void pressButton() { tap(awaitNode<AirPostButton>()); }

    /// Breaks the parcel and plays on, which must leave exactly one new part unlocked and worn.
    void unpackAndWear() {
        // Which of the three parts comes out is not fixed, so the checks add up head, outfit and
        // tattoo. A queue sum of 1 means that one part is waiting, and an index sum above 0 that a
        // new one is worn.
        const auto sumOverParts = [](const std::string& field) {
            int sum = 0;
            for (const char* part : {"head", "outfit", "tattoo"})
                sum += saved("items", (field + part).c_str());
            return sum;
        };
        // A double tap on the button must not open a second parcel on top of the first.
        ASSERT_EQ(findAll<LayerUIFullScreenNewItem>().size(), 1u);
        EXPECT_FALSE(saved("items", "new_item_purchased"));
        EXPECT_EQ(sumOverParts("queue_"), 1);
        EXPECT_EQ(sumOverParts("index_"), 0);

        awaitPicture("new_item_tap_to_break");
        knock(5, 0.3f);
        advance(1);
        tapPicture("button_play");
        EXPECT_FALSE(find<LayerUIFullScreenNewItem>());
        EXPECT_GT(sumOverParts("index_"), 0);
        EXPECT_TRUE(findText("ORDER NEW ITEM!"));
        EXPECT_NEAR(centreOf(findPicture("airpost_table")).x, 360, 1);
    }
};

TEST_F(AirPostJourneyTest, ByWaitingThroughAnotherRun) {
    orderWith(150);
    EXPECT_TRUE(findText("ARRIVE TIME\n05:00"));

    restartAndFall(*this);
    EXPECT_TRUE(findText("AIR POST"));
    // The wait is 300 seconds. Shifting by 280 leaves a remainder that the run before and the
    // waiting below use up, so the countdown has to finish by itself on the open screen.
    shiftCalendar(280);
    awaitText("ARRIVED!");
    EXPECT_FALSE(saved("items", "new_item_counting"));

    pressButton();
    unpackAndWear();
    EXPECT_EQ(savedGems(), 0);
}

TEST_F(AirPostJourneyTest, ByGemsWhichADoubleTapChargesOnce) {
    orderWith(420);
    ASSERT_TRUE(findText("SPEED UP"));
    // The offer that replaced the order under the finger takes no tap at first.
    advance(kSecondTapSeconds);
    pressButton();
    pressButton();
    // The 270 gems left after the order drop by 50 once. Had the second tap also been charged, 170
    // would remain.
    EXPECT_EQ(savedGems(), 220);

    unpackAndWear();
    EXPECT_EQ(savedGems(), 220);
}

TEST_F(AirPostJourneyTest, ByAVideoWatchedToItsEnd) {
    orderWith(160);
    ASSERT_TRUE(findText("GET NOW"));
    advance(kSecondTapSeconds);
    // A video closed early still counts as shown but must bring no parcel, and the button has to
    // stay usable for another try.
    ads.outcome = ScriptedAds::Outcome::ClosedEarly;
    pressButton();
    advance(0.5f);
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_FALSE(find<LayerUIFullScreenNewItem>());

    ads.outcome = ScriptedAds::Outcome::Pays;
    // The second press comes before any time has passed, so it must not lead to another parcel.
    pressButton();
    pressButton();
    advance(0.5f);
    unpackAndWear();
    EXPECT_EQ(savedGems(), 10);
}

} // namespace
