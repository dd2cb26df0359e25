/*
 * Tests the toolkit's input mix-ins for touches, keys, tilt and two-finger gestures. Each is
 * joined to a node of known size in `Pad`, and the tests feed it through the harness or straight
 * through the director's input. Callbacks write their names into the fixture's events, so most
 * tests compare a list of what was heard and in which order. A pad added later lies above the
 * earlier ones and is asked first.
 */
#include "ToolkitTest.h"
#include "toolkit/widgets/BRVInputKeyboard.h"
#include "toolkit/widgets/BRVInputMotion.h"
#include "toolkit/widgets/BRVInputTouchGesture.h"

using namespace brv;
using namespace engine;
using test::isAt;
using testing::IsEmpty;

namespace {

/// A box of 400 x 500 at its parent's origin.
template <class Input>
struct Pad : Node, Input {
    // The input part works on the node that it is given, here the very same object.
    Pad() {
        setContentSize({400, 500});
        Input::prepare(this);
    }
};

struct GesturePad : Pad<BRVInputTouchGesture> {
    GesturePad() {
        scheduleUpdate();
        setOnZoom([this](float step) { zoom += step; });
        setOnRotate([this](float step) { turn += step; });
    }
    // The engine updates the node, so the call is passed on to the gesture part, which needs the
    // time to let a gesture run out.
    void update(float seconds) override { BRVInputTouchGesture::update(seconds); }

    float zoom = 0;
    float turn = 0;
};

class InputTest : public test::ToolkitTest {
protected:
    Pad<BRVInputTouch>* addTouchPad(const std::string& prefix = "") {
        auto* pad = scene()->add<Pad<BRVInputTouch>>();
        // `note` returns a function, which is called at once here because the name depends on the
        // touch. The swipes below go without the prefix.
        pad->setOnTouchBegin([=, this](const auto& touch) { note(prefix + (touch.inside ? "begin" : "outside"))(); });
        pad->setOnTouchMove(note(prefix + "move"));
        pad->setOnTouchEnd(note(prefix + "end"));
        pad->setOnSwipe(note("swipe"));
        pad->setOnSwipeUp(note("up"));
        pad->setOnSwipeDown(note("down"));
        pad->setOnSwipeLeft(note("left"));
        pad->setOnSwipeRight(note("right"));
        return pad;
    }

    // Offsets add up: from {200, 200}, the offsets {129, -129} and {1, 0} touch {329, 71} and then
    // {330, 71}, where the finger lifts.
    Events stroke(Vec2 from, const std::vector<Vec2>& offsets) {
        touchDown(from);
        for (const Vec2 offset : offsets)
            touchMove(from += offset);
        touchUp(from);
        return takeEvents();
    }
};

TEST_F(InputTest, OnlyAnEnabledTouchThatBeginsInsideIsFollowedAndSwallowed) {
    addTouchPad("below ");
    auto* pad = addTouchPad();
    EXPECT_EQ(stroke({10, 10}, {{1, 1}}), (Events{"begin", "move", "end"}));
    // 401 is just outside the width of 400. The move to 396 comes inside but is not followed, and
    // the lower pad hears of the touch because nobody swallowed it.
    EXPECT_EQ(stroke({401, 10}, {{-5, 0}}), (Events{"outside", "below outside"}));

    pad->setTouchSwallowTouch(false);
    EXPECT_EQ(stroke({10, 10}, {}), (Events{"begin", "below begin", "end", "below end"}));

    pad->setTouchSwallowTouch(true);
    pad->setTouchEnabled(false);
    // A disabled pad does not even report a touch as outside.
    EXPECT_EQ(stroke({10, 10}, {}), (Events{"below begin", "below end"}));
}

TEST_F(InputTest, RecordsAreInTheParentsSpaceAndKeptApartByFinger) {
    auto* parent = scene()->add<Node>();
    // The screen's {110, 10} is {(110 - 100) / 0.5, 10 / 0.5} = {20, 20} in the parent, and the
    // second finger's {150, 50} is {100, 100}.
    parent->setPosition(100, 0);
    parent->setScale(0.5f);
    auto* pad = parent->add<Pad<BRVInputTouch>>();

    touchDown({110, 10});
    touchDown({150, 50}, 1);
    touchMove({160, 50}, 1);
    director().input().touchMoved({.id = 1, .location = {160, 55}, .force = 1, .maxForce = 4});

    const auto touches = pad->getTouches();
    ASSERT_EQ(touches.size(), 2);
    EXPECT_THAT(touches[0].position, isAt(20, 20));
    EXPECT_EQ(touches[0].force_ratio, 0);
    EXPECT_THAT(touches[1].start, isAt(100, 100));
    // The delta covers the last move alone: 5 on the screen are 10 at half scale. The force is 1
    // of 4, so 0.25.
    EXPECT_THAT(touches[1].delta, isAt(0, 10));
    EXPECT_EQ(touches[1].force_ratio, 0.25f);
}

TEST_F(InputTest, ACancelledOrDisabledTouchDropsItsRecordInSilence) {
    auto* pad = addTouchPad();
    touchDown({10, 10});
    touchDown({20, 20}, 1);
    // A cancelled finger loses its record at once and without an "end".
    director().input().touchCancelled({.id = 0});
    pad->setTouchEnabled(false);
    touchMove({30, 30}, 1);
    // The second finger's record outlives the disabling and goes when that finger lifts.
    EXPECT_EQ(pad->getTouches().size(), 1);
    touchUp({30, 30}, 1);

    EXPECT_THAT(pad->getTouches(), IsEmpty());
    EXPECT_EQ(events, (Events{"begin", "begin"}));
}

TEST_F(InputTest, ASwipeGoesFurtherThanATenthOfTheFrame) {
    auto* pad = addTouchPad();
    // The limit is 128, and a move of exactly that is no swipe yet.
    EXPECT_EQ(stroke({200, 200}, {{128, -128}}), (Events{"begin", "move", "end"}));
    // Each axis is judged by itself, so one move can swipe both down and right. The swipe takes
    // the place of that "move", and no "end" follows.
    EXPECT_EQ(stroke({200, 200}, {{129, -129}, {1, 0}}), (Events{"begin", "swipe", "down", "swipe", "right", "move"}));

    pad->setTouchSwallowSwipe(false);
    pad->setTouchListenForTouch(false);
    // Without listening for touches, swipes alone are reported. The -1 brings the whole rise back
    // to 128, within the limit, so the second move can only be a swipe to the left.
    EXPECT_EQ(stroke({200, 200}, {{0, 129}, {-129, -1}}), (Events{"swipe", "up", "swipe", "left"}));
}

TEST_F(InputTest, TheInsideTestCanBeScaledOrSwitchedOffByAxis) {
    auto* pad = addTouchPad();
    // Scaling works about the centre: half of 400 leaves the range from 100 to 300, so 100 is
    // inside and 99 is not.
    pad->setTouchScaleX(0.5f);
    EXPECT_TRUE(pad->is_inside(pad, {100, 500}));
    EXPECT_FALSE(pad->is_inside(pad, {99, 500}));
    EXPECT_FALSE(pad->is_inside(pad, {100, 900}));
    pad->setTouchInsideCheckY(false);
    EXPECT_TRUE(pad->is_inside(pad, {100, 900}));
    EXPECT_FALSE(pad->is_inside(pad, {99, 900}));
    pad->setTouchInsideCheckX(false);
    EXPECT_TRUE(pad->is_inside(pad, {99, 900}));
}

TEST_F(InputTest, AKeyGoesToTheTopmostAndIsReleasedOnlyWhereItWasPressed) {
    auto* screen = scene()->add<Pad<BRVInputKeyboard>>();
    screen->setOnKeyboardPressed(note("screen down"));
    screen->setOnKeyboardReleased(note("screen up"));
    auto* popup = scene()->add<Pad<BRVInputKeyboard>>();
    popup->setOnKeyboardPressed(note("popup down"));
    popup->setOnKeyboardReleased(note("popup up"));

    pressBack();
    // The popup swallows the press, so the screen has no pressed key and hears nothing of the
    // release either.
    EXPECT_EQ(takeEvents(), (Events{"popup down", "popup up"}));
    popup->setKeyboardSwallowEnabled(false);
    pressBack();
    EXPECT_EQ(takeEvents(), (Events{"popup down", "screen down", "popup up", "screen up"}));

    popup->setKeyboardEnabled(false);
    // With the popup disabled, the screen gets two presses but one release, so one entry must be
    // left.
    director().input().keyPressed(KeyCode::Back);
    pressBack();
    EXPECT_THAT(popup->getPressedKeys(), IsEmpty());
    EXPECT_THAT(screen->getPressedKeys(), testing::ElementsAre(KeyCode::Back));
}

TEST_F(InputTest, MotionBecomesTiltWhileEnabled) {
    auto* pad = scene()->add<Pad<BRVInputMotion>>();
    pad->setOnMotion(note("motion"));
    director().input().accelerated({0.5, -1, 0});
    // The second reading comes while disabled, so it must neither call back nor change the tilt.
    pad->setMotionEnabled(false);
    director().input().accelerated({0, 0, 1});

    EXPECT_EQ(events.size(), 1);
    // A reading of 1 stands for 90 degrees: 0.5 gives 45 and -1 gives -90.
    EXPECT_EQ((Vec2{pad->getTiltX(), pad->getTiltY()}), (Vec2{45, -90}));
}

TEST_F(InputTest, TwoFingersZoomAndTurnTheShortWay) {
    auto* pad = scene()->add<GesturePad>();
    touchDown({300, 200});
    // Moves the first finger before the second lands, so the gesture must measure from where it is
    // now and not from where it began.
    touchMove({300, 250});
    touchDown(Vec2{300, 250} + 100 * Vec2::fromAngle(190), 1);
    touchMove(Vec2{300, 250} + 140 * Vec2::fromAngle(170), 1);
    EXPECT_NEAR(pad->zoom, 0.1f, 1e-4f);
    // From 190 to 170 degrees is a turn of 20. Were the first angle taken as -170, a plain
    // difference would give 340.
    EXPECT_NEAR(pad->turn, 20, 1e-3f);
}

TEST_F(InputTest, AGestureRunsOutAndALongStepDoesNotReverseIt) {
    auto* pad = scene()->add<GesturePad>();
    touchDown({100, 100});
    touchDown({200, 100}, 1);
    // Time must pass before the move, as the speed at which the gesture runs on depends on it.
    step(0.1f);
    touchMove({240, 100}, 1);
    touchUp({240, 100}, 1);

    // One of two fingers zooms by 1 a second, and half of that is left after a tenth of a second.
    step(0.1f);
    EXPECT_FLOAT_EQ(pad->zoom, 0.1f + 0.025f);
    // Far longer than the gesture has left. It must end at rest, so neither this step nor the next
    // may change the sum.
    step(5);
    step();
    EXPECT_FLOAT_EQ(pad->zoom, 0.1f + 0.025f);
}

} // namespace
