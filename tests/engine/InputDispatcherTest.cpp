/*
 * Builds small scenes of listening nodes, sends touches and keys, and compares the order of the
 * letters in `heard`. listen() makes a node claim each touch and can run extra code inside the
 * handler, which some tests use to change the scene in the middle of a touch. heardInATap() also
 * returns and clears what was heard before the tap.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Each listener adds its letter to `heard`: as it is when a touch begins, and as a capital when it ends.
class InputDispatcherTest : public test::EngineTest {
protected:
    InputListener& listen(Node* node, char letter, const Callback<>& onBegan = nullptr) {
        InputListener& listener = node->addInputListener();
        listener.onTouchBegan = [=, this](const Touch&) {
            heard += letter;
            onBegan();
            return true;
        };
        listener.onTouchEnded = [=, this](const Touch&) { heard += static_cast<char>(std::toupper(letter)); };
        listener.onTouchCancelled = [this](const Touch&) { heard += '!'; };
        return listener;
    }

    static Node* addNode() { return scene()->add<Node>(); }

    std::string heardInATap() {
        tap({1, 1});
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(InputDispatcherTest, ListenersAreAskedInReverseDrawingOrderVisibleOrNot) {
    // Order 1 puts a above the parent, and so above b, whose 99 counts only among the parent's
    // children.
    listen(scene()->add<Node>(1), 'a');
    Node* parent = addNode();
    listen(parent->add<Node>(99), 'b');
    listen(parent, 'c');
    listen(parent->add<Node>(-1), 'd');
    parent->setVisible(false);
    EXPECT_EQ(heardInATap(), "abcdABCD");
}

TEST_F(InputDispatcherTest, SwallowingIsReadAfterTheHandlerAndNeedsAClaim) {
    listen(addNode(), 'c');
    InputListener* middle = nullptr;
    // The first tap turns swallowing on in the handler, so c hears nothing; the second turns it
    // off again and c is reached. The top listener swallows too, but claims no touch.
    middle = &listen(addNode(), 'b', [&] { middle->swallowsTouches = !middle->swallowsTouches; });
    InputListener& top = listen(addNode(), 'a');
    top.swallowsTouches = true;
    top.onTouchBegan = [](const Touch&) { return false; };

    EXPECT_EQ(heardInATap(), "bB");
    EXPECT_EQ(heardInATap(), "bcBC");
}

TEST_F(InputDispatcherTest, NodesRemovedOrAddedDuringATouchHearNothingOfIt) {
    Node* below = addNode();
    listen(below, 'b');
    Node* top = addNode();
    listen(top, 'a', [&] {
        below->removeFromParent();
        top->removeFromParent();
        listen(addNode(), 'c');
    });

    touchDown({1, 1});
    step();
    touchUp({1, 1});
    // There is no A, as a was removed before the end; c and C come from the tap afterwards.
    EXPECT_EQ(heardInATap(), "acC");
}

TEST_F(InputDispatcherTest, AChangeOfSceneEndsTheTouchThatCausedIt) {
    listen(addNode(), 'b');
    listen(addNode(), 'a', [&] {
        director().replaceScene(create<Scene>(), {.seconds = 1});
        listen(scene(), 'c');
    });
    touchDown({1, 1});
    advance(2);
    touchUp({1, 1});
    EXPECT_EQ(heardInATap(), "acC");
}

TEST_F(InputDispatcherTest, FingersAreKeptApartAndALostEndBecomesACancel) {
    listen(addNode(), 'a');
    touchDown({1, 1});
    // Finger 1 was never down, so its end is ignored. The tap then puts finger 0 down a second
    // time, which cancels its first touch.
    touchUp({1, 1}, 1);
    EXPECT_EQ(heardInATap(), "a!aA");
}

TEST_F(InputDispatcherTest, AStoppedKeyGoesNoFurther) {
    addNode()->addInputListener().onKeyPressed = [&](KeyEvent&) { heard += 'c'; };
    addNode()->addInputListener().onKeyPressed = [&](KeyEvent& event) {
        heard += 'b';
        event.stopped = true;
    };
    addNode()->addInputListener().onKeyPressed = [&](KeyEvent&) { heard += 'a'; };
    // The last node added is asked first, so b stops the key before it reaches c.
    pressBack();
    EXPECT_EQ(heard, "ab");
}

} // namespace
