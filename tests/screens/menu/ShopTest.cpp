/*
 * Checks that the shop pays gems for watched videos only, using scripted videos whose outcome a
 * test picks before the tap. The shop reports gems through a callback that adds them to a sum, so
 * a payment made twice shows up as a doubled amount.
 */
#include "screens/menu/LayerUIFullScreenShop.h"
#include "support/ScreenTest.h"
#include "support/TrackedEvents.h"

using namespace engine;
using namespace test;

namespace {

class ShopTest : public ScreenTest {
protected:
    using Outcome = ScriptedAds::Outcome;

    ShopTest() { kit.start(*this); }

    LayerUIFullScreenShop* openShop() {
        auto* shop = open<LayerUIFullScreenShop>();
        shop->setOnGainGems([this](int gems, const Vec2& from) {
            paid += gems;
            EXPECT_THAT(from, isAt(0.7f * 720, 0.57f * 1280));
        });
        return shop;
    }

    int paid = 0;
};

TEST_F(ShopTest, PaysForEachVideoWatchedToTheEnd) {
    openShop();
    for (const Outcome outcome : {Outcome::Pays, Outcome::ClosedEarly, Outcome::Fails, Outcome::Pays}) {
        kit.outcome = outcome;
        tapPicture("tile_3.png");
        step();
    }
    // Two of the four videos pay 30 each, but every tap counts as a click, whatever came of it.
    EXPECT_EQ(paid, 60);
    EXPECT_EQ(trackedEvents(*this, "free_gems_store_click").size(), 4u);
}

TEST_F(ShopTest, ADoubleTapOnOneVideoPaysOnce) {
    openShop();
    kit.outcome = Outcome::Stalls;
    tapPicture("tile_3.png", 2);
    // The video hangs while both taps land, and the second finish would expose a second payment.
    kit.finish(Outcome::Pays);
    kit.finish(Outcome::Pays);
    step();
    EXPECT_EQ(paid, 30);
}

TEST_F(ShopTest, ATileThatOpenedWithoutAVideoStaysDead) {
    kit.videoAvailable = false;
    openShop();
    // A video that turns up after the shop has opened doesn't revive the tile.
    kit.videoAvailable = true;
    tapPicture("tile_3_disabled");
    EXPECT_EQ(kit.videosShown, 0);
}

TEST_F(ShopTest, AResultThatArrivesAfterClosingTouchesNothing) {
    kit.outcome = Outcome::Stalls;
    auto* shop = openShop();
    tapPicture("tile_3.png");
    shop->destroy();
    step();

    kit.finish(Outcome::Pays);
    step();
    EXPECT_EQ(kit.videosShown, 1);
    EXPECT_EQ(paid, 0);
}

} // namespace
