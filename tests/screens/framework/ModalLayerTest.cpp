/*
 * Drives full-screen pages and popups with simulated taps and keys, and checks which layer
 * responds. Screens are opened through a helper that ties the screen's back callback to a counter,
 * so the counts show who was asked to go back and how often. The callback only counts, so a screen
 * stays open after such a request until the test destroys it.
 */
#include "screens/framework/LayerUIFullScreen.h"
#include "screens/menu/LayerUIPopupProcessing.h"
#include "screens/menu/LayerUIPopupQuit.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace test;

namespace {

constexpr Vec2 kOutsideAnyPanel{360, 30};

struct Page : LayerUIFullScreen {
    void prepare(bool dimAndBack) {
        // Both flags are set before the base prepare() runs, so the page is built with them.
        _dim = _back_enabled = dimAndBack;
        LayerUIFullScreen::prepare();
        showTitle("PAGE");
    }
    using LayerUIFullScreen::prepare;
};

struct Popup : LayerUIPopup {
    Popup() { _popup_file = "ui/quests/quest_popup_completed.png"; }
};

class ModalLayerTest : public ScreenTest {
protected:
    template <class Screen, class... Args>
    Screen* openCounting(int& counter, Args... arguments) {
        auto* screen = open<Screen>(arguments...);
        // The counter is captured by reference and has to outlive the screen, so the tests pass
        // members of the fixture.
        screen->setOnBack([&counter] { ++counter; });
        return screen;
    }

    int backs = 0;
    int backsBelow = 0;
};

TEST_F(ModalLayerTest, TheBackKeyReachesOnlyTheTopmostPage) {
    openCounting<Page>(backsBelow, true);
    Page* top = openCounting<Page>(backs, true);
    EXPECT_EQ(top->background_button->getOpacity(), 204);

    // Enter must not count as a back key: the total after both keys is 1.
    pressKey(KeyCode::Enter);
    pressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(backsBelow, 0);

    top->destroy();
    pressBack();
    EXPECT_EQ(backsBelow, 1);
}

TEST_F(ModalLayerTest, AClearPageWithoutBackKeyStillShieldsWhatIsBelow) {
    openCounting<Page>(backsBelow, true);
    watchTapsBelow();
    Page* page = openCounting<Page>(backs, false);
    EXPECT_EQ(page->background_button->getOpacity(), 0);

    pressBack();
    tap(kOutsideAnyPanel);
    // Counts only go up, so a sum of 0 shows that all three are 0.
    EXPECT_EQ(backs + backsBelow + tapsBelow, 0);

    tapPicture("button_back");
    EXPECT_EQ(backs, 1);
}

TEST_F(ModalLayerTest, APopupGoesBackFromAnywhereButItsPanel) {
    openCounting<Popup>(backs);
    tapPicture("quest_popup");
    EXPECT_EQ(backs, 0);

    tapPicture("button_close");
    tap(kOutsideAnyPanel);
    pressBack();
    // The close button, the tap outside and the back key add one each.
    EXPECT_EQ(backs, 3);
}

TEST_F(ModalLayerTest, APopupRebuiltInPlaceHearsEachKeyOnce) {
    Popup* popup = openCounting<Popup>(backs);
    // With swallowing off, one listener cannot hide the key from another. A listener left over
    // from the first build would answer as well and raise the count to 2.
    popup->setKeyboardSwallowEnabled(false);
    popup->removeAllChildren();
    popup->prepare();

    pressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(ModalLayerTest, TheQuitPopupNeedsAnAnswer) {
    openCounting<LayerUIPopupQuit>(backs);
    tap(kOutsideAnyPanel);
    EXPECT_EQ(backs, 0);

    // The two picture names look alike but are opposite answers: button_no.png goes back,
    // button_no_1.png ends the game.
    tapPicture("button_no.png");
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(director().isEnding());

    tapPicture("button_no_1.png");
    EXPECT_TRUE(director().isEnding());
}

TEST_F(ModalLayerTest, ThePlayerCannotCloseTheProcessingPopup) {
    openCounting<Page>(backsBelow, true);
    for (const bool noConnection : {false, true}) {
        auto* popup = openCounting<LayerUIPopupProcessing>(backs, noConnection);
        pressBack();
        tap(kOutsideAnyPanel);

        EXPECT_EQ(backs + backsBelow, 0);
        EXPECT_TRUE(findText(noConnection ? "NO CONNECTION" : "PROCESSING..."));
        EXPECT_EQ(findPicture("_icon.png")->getRotation() == 0, noConnection);
        // Removed so that the next round finds the texts and icon of its own popup.
        popup->destroy();
    }
}

} // namespace
