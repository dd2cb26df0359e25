/*
 * Tests the daily chest: the taps that open it, the gems it pays and the video that earns a second
 * one. The callbacks only note gains, doublings and back presses, so each count shows whether the
 * screen itself stopped a repeat. The wide frame lets the tests check centring against the scene.
 */
#include "screens/rewards/LayerUIFullScreenGift.h"
#include "screens/rewards/RewardScreenTest.h"

using namespace engine;
using namespace test;
using namespace testing;

namespace {

class DailyChestTest : public RewardScreenTest {
protected:
    /// Wider than the play area.
    DailyChestTest() : RewardScreenTest({.frame = {768, 1024}}) {}

    void show() {
        screen = scene()->add<LayerUIFullScreenGift>();
        screen->prepare(/*firstChest=*/true);
        screen->setOnGainGems(noteGains());
        screen->setOnDouble([this] { ++doubles; });
        screen->setOnBack([this] { ++backs; });
    }

    // Passes the prompt, gives the three taps that open the chest and waits until its buttons can
    // be used.
    void showOpened() {
        show();
        advance(0.6f);
        tapScreen(3);
        advance(3);
    }

    LayerUIFullScreenGift* screen = nullptr;
    int doubles = 0;
    int backs = 0;
};

TEST_F(DailyChestTest, EitherMakeOfChestPaysOnceForThreeTapsAfterThePrompt) {
    // The two themes use chests with differently named animations but must follow the same rules.
    for (const auto& [theme, opening] : {std::pair{0, "1_tap_3"}, {5, "tap_3"}}) {
        GameData::getCurrentMountain().skin = theme;
        gains.clear();
        show();
        // Five taps before the prompt count for nothing, and the two after it are one short of
        // opening the chest, so nothing has been paid yet.
        tapScreen(5);
        advance(0.6f);
        tapScreen(2);
        pressBack();
        advance(3);
        ASSERT_THAT(gains, IsEmpty());
        EXPECT_FLOAT_EQ(centreOf(findPicture("tap_to_break")).x, centreOf(scene()).x);

        // The first of these taps completes the three; the others go on while the chest opens and
        // must not pay again.
        for (int i = 0; i < 30; ++i) {
            tapScreen(1);
            advance(0.1f);
        }
        EXPECT_THAT(gains, ElementsAre(AllOf(Ge(100), Le(150))));
        EXPECT_EQ(findAll<SkeletonNode>(screen).front()->getAnimationName(), opening);
        screen->destroy();
    }
    EXPECT_EQ(GameData::general.free_gifts_taken, 2);
    EXPECT_EQ(backs, 0);
}

TEST_F(DailyChestTest, ThePromptGoesEvenIfTheChestIsOpenedAtOnce) {
    show();
    // Opens the chest sooner than the other tests do; the prompt must still end at scale zero.
    advance(0.52f);
    tapScreen(3);
    advance(1);
    EXPECT_EQ(findPicture("tap_to_break")->getScale(), 0);
}

TEST_F(DailyChestTest, WithoutAVideoThePlayButtonStandsAlone) {
    kit.videoAvailable = false;
    showOpened();
    EXPECT_FALSE(findPicture("gift/reward"));
    EXPECT_FLOAT_EQ(centreOf(findPicture("button_play")).x, centreOf(scene()).x);
}

TEST_F(DailyChestTest, OnlyAPaidVideoEarnsTheSecondChestAndOnlyWhileThePageIsThere) {
    showOpened();
    kit.outcome = Outcome::ClosedEarly;
    tapPicture("gift/reward");
    advance(1);
    EXPECT_EQ(doubles, 0);

    kit.outcome = Outcome::Stalls;
    tapPicture("gift/reward", 2);
    kit.finish(Outcome::Pays);
    kit.finish(Outcome::Pays);
    advance(1);
    EXPECT_EQ(doubles, 1);

    // The outcome is still a stall, so this third video is running when the screen goes and may
    // not add to the count.
    tapPicture("gift/reward");
    payAfterRemoving(screen);
    EXPECT_EQ(doubles, 1);
}

} // namespace
