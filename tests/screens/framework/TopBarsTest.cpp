/*
 * Exercises the bar with settings, metres and score together with the gem counter. The fixture
 * opens both over something that counts the taps falling through, and acts as delegate of both, so
 * button presses end up in one list of requests. The tests change a value, let simulated time pass
 * and read the nodes on screen, because fades, slides and flying gems lag behind the data.
 */
#include "screens/framework/LayerUITop.h"
#include "screens/framework/LayerUITopGems.h"
#include "support/ScreenTest.h"

#include <limits>

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

constexpr Vec2 kMiddle{360, 640};

class TopBarsTest : public ScreenTest, public LayerUITopDelegate, public LayerUITopGemsDelegate {
protected:
    TopBarsTest() {
        // Called before the bars are opened, so that they lie above it and take their touches
        // first.
        watchTapsBelow();
        top = open<LayerUITop>();
        top->setDelegate(this);
        gems = open<LayerUITopGems>();
        gems->setDelegate(this);
    }

    void onUIShowSettings() override { requests.emplace_back("settings"); }
    void onUIShowShop() override { requests.emplace_back("shop"); }

    // Looks at the top edge alone: a node counts as gone once its centre is at or above the
    // scene's height.
    bool isOnScreen(const Node* node) const { return centreOf(node).y < scene()->getContentSize().height; }
    std::string shownGems() const { return find<Label>(gems)->getString(); }
    // One ui_gem picture belongs to the counter itself and is taken off. It has to be there, since
    // the size is unsigned and 0 - 1 would wrap around.
    std::size_t flyingGems() const { return findPictures("ui_gem", gems).size() - 1; }

    LayerUITop* top = nullptr;
    LayerUITopGems* gems = nullptr;
    std::vector<std::string> requests;
};

TEST_F(TopBarsTest, OnlyEnabledButtonsTakeTouches) {
    const auto tapEverywhere = [this] {
        tapPicture("button_settings");
        tapPicture("ui_gem");
        tap(kMiddle);
    };
    tapEverywhere();
    EXPECT_EQ(tapsBelow, 1);

    top->setButtonsEnabled(false);
    gems->setButtonsEnabled(false);
    tapEverywhere();
    // The first round let the middle tap through; with the buttons off all three pass, so 1 + 3 =
    // 4.
    EXPECT_EQ(tapsBelow, 4);
    EXPECT_THAT(requests, ElementsAre("settings", "shop"));
}

TEST_F(TopBarsTest, TheMetresFadeOutNearTheSummit) {
    // The rows run in order on the same bar: 4 fades the text out, 5 brings it back, and a
    // negative height reads as 0.
    const struct {
        int meters;
        const char* text;
        int opacity;
    } cases[] = {{4, "4 M", 0}, {5, "5 M", 255}, {-3, "0 M", 0}};

    for (const auto& [meters, text, opacity] : cases) {
        top->updateMeters(meters);
        advance(0.5f);
        ASSERT_TRUE(findText(text));
        EXPECT_EQ(findText(text)->getOpacity(), opacity);
        EXPECT_EQ(findPicture("ui_arrow")->getOpacity(), opacity);
    }
}

TEST_F(TopBarsTest, HidingCancelsASlideThatHasNotBegun) {
    const Node* button = findPicture("button_settings");
    const Vec2 home = button->getPosition();
    // The second argument makes a change at once, without a slide. The button is put away, asked
    // to slide in, and hidden again 0.3 s later while that slide still waits out its delay. If the
    // slide stayed pending, the button would return during the next 2 s.
    top->setVisibleSettings(false, true);
    top->setVisibleSettings(true, false);
    advance(0.3f);
    top->setVisibleSettings(false, false);
    advance(2);
    EXPECT_FALSE(isOnScreen(button));

    // Asking again on every tap must not keep restarting the delay.
    for (int i = 0; i < 10; ++i) {
        top->setVisibleSettings(true, false);
        advance(0.1f);
    }
    EXPECT_THAT(button->getPosition(), isAt(home.x, home.y));
}

TEST_F(TopBarsTest, ANewBestIsGildedAndCrownedInALowerPlace) {
    GameData::general.score_high = 7;
    top->updateScore(7);
    advance(0.5f);
    const Label* score = findText("7");
    // Equalling the best of 7 does not beat it, so the score stays white until it reaches 8.
    EXPECT_EQ(score->getColor(), kWhite);
    top->updateScore(8);
    advance(0.5f);
    EXPECT_EQ(score->getColor(), (Color3{255, 240, 100}));

    top->showHighScore(true);
    advance(1);
    // Y grows upwards, so this places the crown's lower edge above the score's upper edge.
    EXPECT_GT(findPicture("crown")->getBoundingBox().minY(), score->getBoundingBox().maxY());

    top->setVisibleScore(false, true);
    EXPECT_FALSE(findPicture("highscore_"));
    top->setVisibleScore(true, true);
    // 0.85 * 1280 = 1088, the score's height without a crown above it.
    EXPECT_THAT(score->getPosition(), isAt(360, 0.85f * 1280));
}

TEST_F(TopBarsTest, AnOldBestHangsUnderTheScoreOnceThereIsOne) {
    top->showHighScore(false);
    EXPECT_FALSE(findPicture("crown"));

    GameData::general.score_high = 42;
    top->showHighScore(false);
    ASSERT_TRUE(findText("42"));
    EXPECT_LT(findText("42")->getBoundingBox().maxY(), findPicture("crown")->getBoundingBox().minY());
    EXPECT_FALSE(findPicture("beams"));
}

TEST_F(TopBarsTest, GemsAreSavedAtOnceAndCountedAsTheyLand) {
    gems->updateGems(1001, kMiddle);
    // 200 pictures carry 1001 gems, so one stands for about five, and the odd gem must not get
    // lost in the division.
    EXPECT_EQ(flyingGems(), 200u);
    EXPECT_EQ(shownGems(), "0");
    // Reloading while the gems are still in the air proves that the total was saved before they
    // landed.
    GameData::load();
    EXPECT_EQ(GameData::general.gems, 1001);

    advance(2);
    EXPECT_EQ(shownGems(), "1001");

    gems->updateGems(-50, kMiddle);
    // Spending sends nothing flying, so the label drops to 1001 - 50 = 951 at once.
    EXPECT_EQ(flyingGems(), 0u);
    EXPECT_EQ(shownGems(), "951");
}

TEST_F(TopBarsTest, OverlappingChangesEndAtTheSavedTotalAndNeverShowADebt) {
    for (const int delta : {160, 30, -150, 7, 0, 500}) {
        gems->updateGems(delta, kMiddle);
        for (int i = 0; i < 20; ++i) {
            step();
            ASSERT_GE(std::stoi(shownGems()), 0);
            // The label may lag behind the saved total but must not run ahead of it, even while a
            // loss overtakes gems still in flight.
            ASSERT_LE(std::stoi(shownGems()), GameData::general.gems);
        }
    }
    advance(2);
    // 160 + 30 - 150 + 7 + 0 + 500 = 547.
    EXPECT_EQ(shownGems(), "547");
}

TEST_F(TopBarsTest, TheGemTotalDoesNotOverflow) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Only 5 more gems fit, so a gain of 30 has to stop at the maximum instead of wrapping to a
    // negative total.
    GameData::general.gems = kMost - 5;
    gems->updateGems(30, kMiddle);
    advance(2);
    EXPECT_EQ(GameData::general.gems, kMost);
    EXPECT_EQ(shownGems(), std::to_string(kMost));
    // Ten digits make a wide label; its left edge has to stay right of 0.7 * 720 = 504.
    EXPECT_GT(find<Label>(gems)->getBoundingBox().minX(), 0.7f * 720) << "the title's place";
}

} // namespace
