/*
 * Drives the rating screen by taps on its pictures and checks the stars, the store page that was
 * opened and the closing. The fixture adds and shows the screen and lets half a second pass, so
 * times in the tests count from there.
 */
#include "game_state/ProductSettings.h"
#include "screens/menu/LayerUIFullScreenRate.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class RateTest : public ScreenTest {
protected:
    RateTest() {
        screen->show();
        advance(0.5f);
    }

    void tapStar(std::size_t index) { tap(findPictures("star_empty").at(index)); }

    static std::vector<int> opacities(std::string_view picture) {
        std::vector<int> found;
        for (const Sprite* sprite : findPictures(picture))
            found.push_back(sprite->getOpacity());
        return found;
    }

    // Initialised before the constructor body runs, so it can be shown there. The weak pointer
    // turns false once the screen has closed itself.
    Weak<LayerUIFullScreenRate> screen = scene()->add<LayerUIFullScreenRate>();
};

TEST_F(RateTest, TheStarsEndAsTheLastTapChoseEvenWhileTheyFade) {
    for (const std::size_t star : {4, 0, 3}) {
        tapStar(star);
        // The first choice gets time to finish its fade; the next two come 0.1 apart and interrupt
        // each other. The last tap, index 3, must leave four stars lit.
        advance(star == 4 ? 0.5f : 0.1f);
    }
    advance(0.5f);
    EXPECT_EQ(screen->countStars(), 4);
    EXPECT_THAT(opacities("star_full"), ElementsAre(255, 255, 255, 255, 0));
    EXPECT_THAT(opacities("lightbeam"), ElementsAre(255, 255, 255, 255, 0));
}

TEST_F(RateTest, RatingNeedsAStarOpensTheStoreOnceAndCloses) {
    tapPicture("button_rate_disabled");
    EXPECT_TRUE(activity.pages.empty());

    tapStar(0);
    tapPicture("button_rate.png");
    advance(0.5f);
    EXPECT_EQ(findText("THANK YOU!")->getOpacity(), 255);
    tapPicture("button_rate.png");
    EXPECT_THAT(activity.pages, ElementsAre(ProductSettings::current().storeURL));

    advance(0.7f);
    EXPECT_FALSE(screen);
}

TEST_F(RateTest, TheCloseButtonShowsEarlyButWorksLate) {
    EXPECT_THAT(opacities("button_close"), ElementsAre(255));
    // The button is already opaque, yet a tap 1.6 seconds after showing is ignored; one at 2.1
    // seconds closes the screen.
    advance(1.1f);
    tapPicture("button_close");
    advance(0.5f);
    ASSERT_TRUE(screen);

    tapPicture("button_close");
    advance(0.5f);
    EXPECT_FALSE(screen);
}

} // namespace
