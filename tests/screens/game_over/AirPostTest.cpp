/*
 * Tests the air post in two layers. The choice between gems and a video for a speed-up is checked
 * on plain data; the panel is checked inside a game-over screen, with gems, calendar and scripted
 * videos set by hand. In the panel an order costs 150 gems, the parcel then travels for five
 * minutes unless 50 gems or a video speed it up, and claiming it asks for the new item.
 */
#include "screens/game_over/AirPost.h"

#include "GameOverTest.h"
#include "screens/framework/Blink.h"
#include "screens/framework/TapGuard.h"
#include "screens/game_over/AirPostButton.h"

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// With a video at hand and 50 gems the two take turns; 49 gems leave only the video. A preserved
// value of 1 keeps the video and 0 keeps the gems. Forcing and preserving last for one call, as
// the memory expected afterwards carries neither. With no video and no gems the answer is gems,
// yet lastWasGems stays false, so the turn is not used up.
TEST(AirPostSpeedUpTest, TakesTurnsWhileThePlayerCanDoEither) {
    using air_post::SpeedUpMemory;
    constexpr SpeedUpMemory kAfterGems{.lastWasGems = true};
    constexpr SpeedUpMemory kAfterVideo{.lastWasGems = false};
    const struct {
        const char* name;
        SpeedUpMemory before;
        bool videoAvailable;
        int gems;
        bool video;
        SpeedUpMemory after;
    } cases[] = {
        {"video after gems", kAfterGems, true, 50, true, kAfterVideo},
        {"gems after video", kAfterVideo, true, 50, false, kAfterGems},
        {"too poor for gems", kAfterVideo, true, 49, true, kAfterVideo},
        {"no video, and no turn used", kAfterVideo, false, 0, false, kAfterVideo},
        {"gems forced once", {.forceGems = true}, true, 50, false, kAfterGems},
        {"video preserved once", {.preserved = 1, .lastWasGems = false}, true, 50, true, kAfterVideo},
        {"gems preserved once", {.preserved = 0}, true, 0, false, kAfterGems},
        {"a preserved video that is gone", {.preserved = 1, .lastWasGems = false}, false, 50, false, kAfterGems},
    };
    for (const auto& each : cases) {
        // chooseVideo() changes the memory it is given, so each row works on a copy that is then
        // compared.
        SpeedUpMemory memory = each.before;
        EXPECT_EQ(air_post::chooseVideo(memory, each.videoAvailable, each.gems), each.video) << each.name;
        EXPECT_EQ(memory, each.after) << each.name;
    }
}

class AirPostPanelTest : public GameOverTest {
protected:
    static AirPostButton* button() { return find<AirPostButton>(); }
};

TEST_F(AirPostPanelTest, SendsAPlayerWhoCannotPayToTheShop) {
    sendParcel();
    // One gem short of a speed-up: the tap leads to the shop and the parcel stays on its way.
    GameData::general.gems = 49;
    openScreen();
    EXPECT_FALSE(isBlinking(button()));
    tap(button());
    EXPECT_TRUE(GameData::items.new_item_counting);

    // Takes the order back, so that the panel offers a new one; 149 gems are one short of its
    // price.
    GameData::items.new_item_purchased = false;
    GameData::general.gems = 149;
    screen->resetPostage();
    EXPECT_FALSE(isBlinking(button()));
    tap(button());
    EXPECT_FALSE(GameData::items.new_item_purchased);
    EXPECT_EQ(GameData::general.gems, 149);
    EXPECT_THAT(requests, ElementsAre("shop", "shop"));

    GameData::general.gems = 150;
    screen->resetPostage();
    EXPECT_TRUE(isBlinking(button()));
    tap(button());
    EXPECT_EQ(GameData::general.gems, 0);
    // Five minutes are the 300 seconds by which other tests shift the calendar to make a parcel
    // arrive.
    EXPECT_TRUE(findText("ARRIVE TIME\n05:00"));
}

TEST_F(AirPostPanelTest, ADoubleTapOnAnOrderPaysOnlyForTheOrder) {
    GameData::general.gems = 250;
    openScreen();
    // Keeps the point instead of the node, as the same spot changes from the order to the
    // speed-up.
    const engine::Vec2 finger = centreOf(button());
    tap(finger);
    advance(0.2f);
    tap(finger);
    // 250 - 150 = 100. Had the second tap counted, a speed-up would have taken another 50.
    EXPECT_EQ(GameData::general.gems, 100);
    EXPECT_TRUE(findText("SPEED UP"));

    advance(kSecondTapSeconds);
    tap(finger);
    EXPECT_EQ(GameData::general.gems, 50);
    EXPECT_THAT(requests, ElementsAre("new item"));
}

TEST_F(AirPostPanelTest, KeepsItsOfferThroughOneRebuildWhenAsked) {
    kit.videoAvailable = true;
    sendParcel();
    // Enough for a speed-up while a video is at hand too, so without preserving, a rebuild would
    // switch to the other offer.
    GameData::general.gems = 50;
    openScreen();
    EXPECT_TRUE(findText("GET NOW"));

    screen->preservePostageSkip();
    screen->resetPostage();
    EXPECT_TRUE(findText("GET NOW"));
    screen->resetPostage();
    EXPECT_TRUE(findText("SPEED UP"));
}

TEST_F(AirPostPanelTest, AnArrivedParcelStaysSoWhenTheClockIsSetBack) {
    sendParcel();
    shiftCalendar(300);
    openScreen();
    ASSERT_TRUE(findText("ARRIVED!"));
    screen->destroy();

    // The clock now stands 55 minutes before the parcel was sent, so its arrival can no longer be
    // worked out from the time. Having been seen as arrived once has to be enough.
    shiftCalendar(-3600);
    openScreen();
    ASSERT_TRUE(findText("ARRIVED!"));
    tap(button());
    EXPECT_THAT(requests, ElementsAre("new item"));
}

TEST_F(AirPostPanelTest, AVideoDeliversNoParcelThatIsClaimedAlready) {
    kit.videoAvailable = true;
    // The video stays open until finish() is called, which leaves time for the parcel to arrive
    // and be claimed first.
    kit.outcome = ScriptedAds::Outcome::Stalls;
    sendParcel();
    openScreen();
    tap(button());
    shiftCalendar(300);
    step();
    tap(findText("CLAIM"));

    kit.finish(ScriptedAds::Outcome::Pays);
    advance(0.1f);
    // A second "new item" here would mean that the late video delivered the same parcel again.
    EXPECT_THAT(requests, ElementsAre("new item"));
}

TEST_F(AirPostPanelTest, AVideoThatOutlastsTheScreenLeavesTheParcelOnItsWay) {
    kit.videoAvailable = true;
    kit.outcome = ScriptedAds::Outcome::Stalls;
    sendParcel();
    openScreen();
    tap(button());
    payAfterClosing();
    EXPECT_TRUE(GameData::items.new_item_counting);
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(AirPostPanelTest, DoesNotComeBackAfterTheLastItem) {
    GameData::general.gems = 150;
    openScreen();
    screen->hideAll();
    // The last skins are unlocked while the panels are hidden, so showAll() has to notice that
    // nothing is left to order.
    while (GameData::areMoreSkinsAvailable(/*withDungeon=*/false))
        GameData::unlockSkin(/*fromCave=*/false);
    screen->showAll();
    advance(1);
    EXPECT_FALSE(isInView(button()));
    EXPECT_TRUE(isInView(findPicture("quests_table")));
}

} // namespace
