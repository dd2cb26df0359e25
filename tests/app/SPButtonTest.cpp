/*
 * Sends touches to one button and checks its scale, its callbacks and whether a touch reaches what
 * lies below. The fixture counts completed presses in releases, while tapsBelow counts the taps
 * that got past the button.
 */
#include "app/SPButton.h"

#include "support/ScreenTest.h"

using namespace engine;
using namespace test;

namespace {

constexpr Vec2 kCentre{300, 300};
constexpr Vec2 kOutside{10, 10};

class SPButtonTest : public ScreenTest {
protected:
    SPButtonTest() {
        watchTapsBelow();
        // The node in between lets a test hide the button through its parent.
        scene()->add<Node>()->addChild(button);
        button->setPosition(kCentre);
        button->setVoidTouchDownCallback([this] { ++releases; });
    }

    float shownScale() const { return button->getContentSprite()->getScale(); }

    const Ref<SPButton> button = SPButton::createWithTTF({100, 40}, "GO", "files/font.ttf", 20);
    int releases = 0;
};

TEST_F(SPButtonTest, APressFollowsTheFingerAndCountsOnlyWhenItEndsInside) {
    std::string moves;
    button->setTouchInsideCallback([&](SPButton*) { moves += "in "; });
    button->setTouchOutsideCallback([&](SPButton*) { moves += "out "; });
    button->setContentScale(2);

    // A pressed button shrinks to 0.9 of its own scale, here 2 * 0.9 = 1.8, not to a fixed size.
    touchDown(kCentre);
    EXPECT_FLOAT_EQ(shownScale(), 1.8f);
    touchMove(kOutside);
    EXPECT_FLOAT_EQ(shownScale(), 2);
    touchMove(kCentre);
    touchUp(kCentre);
    EXPECT_EQ(moves, "out in ");
    EXPECT_EQ(releases, 1);

    touchDown(kCentre);
    touchUp(kOutside);
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(shownScale(), 2);
}

TEST_F(SPButtonTest, HiddenAndSpentButtonsLetTouchesThrough) {
    button->getParent()->setVisible(false);
    tap(kCentre);
    button->getParent()->setVisible(true);

    button->setUnactiveAfterTouch(true);
    tap(kCentre);
    // The first tap uses the button up. This one falls through, as did the tap on the hidden
    // button, which makes two below.
    tap(kCentre);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(tapsBelow, 2);
}

TEST_F(SPButtonTest, TheCallbackWithAResultIsOnlyAFallback) {
    int fallbacks = 0;
    button->setBoolTouchDownCallback([&] { return ++fallbacks > 0; });
    tap(kCentre);
    button->setVoidTouchDownCallback(nullptr);
    tap(kCentre);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(SPButtonTest, TheTouchAreaFollowsItsScaleAndTheAnchor) {
    button->setTouchAreaScaleX(2);
    // The button is 100 by 40 around its centre. Doubled in width it reaches 100 to each side but
    // still 20 up, and the edge itself counts.
    EXPECT_TRUE(button->isTouchingButton(kCentre + Vec2{100, 20}));
    EXPECT_FALSE(button->isTouchingButton(kCentre + Vec2{100, 21}));

    button->setTouchAreaScale(1);
    button->setAnchorPoint({0, 0});
    EXPECT_TRUE(button->isTouchingButton(kCentre + Vec2{100, 40}));
    EXPECT_FALSE(button->isTouchingButton(kCentre + Vec2{-1, 0}));
}

} // namespace
