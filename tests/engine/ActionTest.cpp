/*
 * Runs actions on nodes in a scene, moves the clock by exact amounts and compares the result with
 * values worked out by hand. The scene tests share the fixture's node and its `count` action,
 * which adds one to `calls` each time it runs, on whichever node. The easing curves are checked
 * last, without a scene.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

using namespace engine;
using test::isAt;

namespace {

class ActionTest : public test::EngineTest {
protected:
    Node* node = scene()->add<Node>();
    int calls = 0;
    Action count = call([this] { ++calls; });
};

TEST_F(ActionTest, LeftOverTimeGoesToTheNextInASequence) {
    node->runAction(sequence({moveBy(1, {10, 0}), count, moveTo(2, {10, 100})}));
    // The first move uses 1 s of the 1.5 s; the other 0.5 s is a quarter of the 2 s move, hence 25
    // of 100.
    step(1.5f);
    EXPECT_THAT(node->getPosition(), isAt(10, 25));
    step(100);
    EXPECT_EQ(node->getPosition(), (Vec2{10, 100}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, EachPassOfARepeatCallsOnceHoweverLongTheStep) {
    node->runAction(forever(sequence({rotateBy(1, 90), count})));
    // Three passes turn 270 degrees and half a pass adds 45, hence 315.
    step(3.5f);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 315);

    node->stopAllActions();
    node->runAction(repeat(sequence({delay(1), count}), 4));
    step(60);
    EXPECT_EQ(calls, 7);
}

TEST_F(ActionTest, AnEndlessActionOfNoLengthLetsTheStepEnd) {
    // No pass uses up time, so a loop that ran until the time was gone would never return. The
    // number of calls is left open.
    node->runAction(forever(count));
    step();
    EXPECT_GT(calls, 0);
}

TEST_F(ActionTest, OneDescriptionRunsApartOnSeveralNodes) {
    const Action slide = moveBy(1, {10, 0});
    Node* other = scene()->add<Node>();
    other->setPosition(100, 0);
    node->runAction(slide);
    step(0.5f);
    other->runAction(slide);
    step(0.5f);
    EXPECT_THAT(node->getPosition(), isAt(10, 0));
    EXPECT_THAT(other->getPosition(), isAt(105, 0));
}

TEST_F(ActionTest, TheLaterOfTwoWinsAndTagsStopOnlyTheirOwn) {
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(moveTo(1, {0, 100}).tagged(7));
    // A step of no time starts both at the origin, before either has moved the node.
    step(0);
    step(0.5f);
    EXPECT_THAT(node->getPosition(), isAt(0, 50));
    node->stopActionByTag(7);
    step(0.5f);
    EXPECT_THAT(node->getPosition(), isAt(100, 0));
}

TEST_F(ActionTest, RotateToTakesTheShorterWay) {
    // 710 is the same direction as -10. From there to 10 is 20 degrees, and a quarter of that
    // gives -5.
    node->setRotation(710);
    node->runAction(rotateTo(1, 10));
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getRotation(), -5);
}

TEST_F(ActionTest, ChangesReachTheirValuesHalfWayAndAtTheEnd) {
    float value = 0;
    node->setScale(2);
    node->runAction(together({scaleBy(2, 3, 0), fadeTo(1, 55), tintTo(2, {55, 255, 155}), count,
                              bezierTo(2, {0, 80}, {80, 80}, {80, 0}), tween(2, 4, 8, [&](float v) { value = v; })}));
    // The factors 3 and 0 take the scale from 2 to 6 and to 0, so half way it is 4 and 1. The
    // middle of the curve is (3 * 80 + 80) / 8 = 40 across and (3 * 80 + 3 * 80) / 8 = 60 up.
    step(1);
    EXPECT_FLOAT_EQ(node->getScaleX(), 4);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_EQ(node->getColor(), (Color3{155, 255, 205}));
    EXPECT_THAT(node->getPosition(), isAt(40, 60));
    EXPECT_FLOAT_EQ(value, 6);
    step(1);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, AnEaseRoundAGroupOvershootsButChannelsDoNotWrap) {
    node->setOpacity(0);
    node->runAction(together({scaleTo(1, 2), fadeIn(1)}).eased(ease::backOut));
    // The curve stands near 1.1 here. Opacity would be about 280, which a byte would wrap to 24,
    // so it has to stop at 255.
    step(0.6f);
    EXPECT_NEAR(node->getScale(), 2.1f, 0.01f);
    EXPECT_EQ(node->getOpacity(), 255);
    step(0.4f);
    EXPECT_EQ(node->getScale(), 2);
}

TEST_F(ActionTest, WaitsOutsideTheSceneAndWhilePausedButChildrenGoOn) {
    const Ref<Node> outside = create<Node>();
    outside->runAction(count);
    node->runAction(count);
    // A pause holds the node's own actions but not its child's, so this is the one call expected
    // at first.
    node->add<Node>()->runAction(count);
    node->pause();
    step();
    EXPECT_EQ(calls, 1);

    node->resume();
    scene()->addChild(outside);
    step();
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTest, ANodeChangesParentFromInsideItsOwnSequence) {
    Node* newParent = scene()->add<Node>();
    const Action handOver = call([&] {
        // The node has no parent between these two calls, yet its sequence must carry on under the
        // new one.
        node->detachFromParent();
        newParent->addChild(node);
    });
    node->runAction(sequence({delay(1), handOver, moveBy(1, {10, 0}), count}));
    advance(2.1f);
    EXPECT_EQ(node->getParent(), newParent);
    EXPECT_THAT(node->getPosition(), isAt(10, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, RemovalFromInsideEndsTheRestOfTheSubtreesActions) {
    Node* child = node->add<Node>();
    child->runAction(sequence({call([&] { node->removeFromParent(); }), count}));
    child->runAction(count);
    const int before = Node::liveCount();
    step();
    EXPECT_EQ(calls, 0);
    // The node and its child are both gone once the step ends.
    EXPECT_EQ(Node::liveCount(), before - 2);
}

TEST(EaseTest, CurvesKeepTheirEndsAndTheirShape) {
    struct Case {
        Ease curve;
        float atQuarter;
    };
    using namespace ease;
    // For example, in(2) is 0.25 squared = 0.0625, out(2) is the square root 0.5, and inOut(3) is
    // half of 0.5 cubed = 0.0625.
    const std::vector<Case> cases{{sineIn, 0.0761f},
                                  {sineOut, 0.3827f},
                                  {sineInOut, 0.1464f},
                                  {backIn, -0.0641f},
                                  {backOut, 0.8174f},
                                  {backInOut, -0.0997f},
                                  {bounceIn, 0.0273f},
                                  {bounceOut, 0.4727f},
                                  {bounceInOut, 0.1172f},
                                  {quarticIn, 0.0039f},
                                  {in(2), 0.0625f},
                                  {out(2), 0.5f},
                                  {inOut(3), 0.0625f},
                                  {elasticIn(0.3f), -0.0055f},
                                  {elasticOut(1.25f), 0.9454f},
                                  {elasticInOut(0.45f), 0.0120f}};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        EXPECT_NEAR(each.curve(0), 0, 1e-5);
        EXPECT_NEAR(each.curve(0.25f), each.atQuarter, 1e-4);
        EXPECT_NEAR(each.curve(1), 1, 1e-5);
    }
}

} // namespace
