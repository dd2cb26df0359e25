/*
 * Exercises the scene tree, node lifetimes, scene changes and the scheduler by moving time forward
 * by hand. A test builds nodes under scene(), then calls step() or advance(), in which actions,
 * updates and posted tasks run. Nodes that nothing holds are freed at the end of a step, so
 * lifetime tests compare counts before and after one.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Weak.h"
#include "support/EngineTest.h"

#include <climits>
#include <thread>

using namespace engine;
using test::isAt;
using testing::ElementsAre;

namespace {

using SceneTest = test::EngineTest;

// Asks for updates from its constructor and forwards them to onUpdate. Some tests leave the
// callback unset, so they rely on an empty Callback being callable.
struct Ticker : Node {
    Ticker() { scheduleUpdate(); }
    void update(float) override { onUpdate(); }

    Callback<> onUpdate;
};

TEST_F(SceneTest, ChildrenAreOrderedByZAndThenByArrival) {
    // The extreme values would overflow a comparison made by subtracting one z from another.
    Node* top = scene()->add<Node>(INT_MAX);
    Node* first = scene()->add<Node>();
    Node* bottom = scene()->add<Node>(INT_MIN);
    Node* second = scene()->add<Node>();
    EXPECT_THAT(scene()->getChildren(), ElementsAre(bottom, first, second, top));

    // Its z is 0 already, so this must not move it behind second. The other two do change and
    // queue up behind in the order of their calls.
    first->setLocalZOrder(0);
    top->setLocalZOrder(0);
    bottom->setLocalZOrder(0);
    EXPECT_THAT(scene()->getChildren(), ElementsAre(first, second, top, bottom));
}

TEST_F(SceneTest, ANodeScalesAndTurnsClockwiseAboutItsAnchor) {
    Node* parent = scene()->add<Node>();
    parent->setPosition(1000, 0);
    Node* node = parent->add<Node>();
    node->setPosition(100, 100);
    node->setAnchorPoint({-1, 0.5f});
    node->setScale(2, 3);
    node->setRotation(90);
    // The content is still empty, so the anchor falls on the node's origin whatever its factors
    // are.
    EXPECT_THAT(node->convertToWorldSpace({0, 0}), isAt(1100, 100));

    node->setContentSize({20, 10});
    // With a size of 20 by 10 the anchor lies at (-20, 5). Point (0, 5) is 20 to its right, 40
    // after scaling, and a clockwise quarter turn points that down: 100 - 40 = 60.
    EXPECT_THAT(node->convertToWorldSpace({0, 5}), isAt(1100, 60));
    EXPECT_THAT(node->convertToNodeSpace({1115, 20}), isAt(20, 10));
    // The box is in the parent's space, hence x 85 and not 1085.
    const Rect box = node->getBoundingBox();
    EXPECT_THAT(box.origin, isAt(85, 20));
    EXPECT_THAT(box.size.at(1, 1), isAt(30, 40));
}

// A zero scale has no inverse. The result must stay finite and yet fall outside any node of
// ordinary size, so that hit tests fail.
TEST_F(SceneTest, NoPointLiesInANodeThatIsScaledToNothing) {
    Node* node = scene()->add<Node>();
    node->setScale(0);
    const Vec2 point = node->convertToNodeSpace({0, 0});
    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    EXPECT_FALSE((Rect{{-5000, -5000}, {10'000, 10'000}}).contains(point));
}

TEST_F(SceneTest, NodesThatNothingHoldsGoWhenTheStepEnds) {
    const int before = Node::liveCount();
    // Nothing holds this node, so it is missing from the count after the step; branch, held and
    // the ticker make three.
    create<Node>();
    Node* branch = scene()->add<Node>();
    const Ref<Node> held = branch->add<Node>();
    // An endless action must not keep its own node alive.
    branch->add<Ticker>()->runAction(forever(delay(1)));
    step();
    EXPECT_EQ(Node::liveCount(), before + 3);

    branch->removeFromParent();
    EXPECT_EQ(Node::liveCount(), before + 3);
    step();
    EXPECT_EQ(Node::liveCount(), before + 1);
    EXPECT_EQ(held->getParent(), nullptr);
}

// A detached node may come back, so its descendants' handles stay valid. Removal is final and
// clears them at once, even while a Ref still holds the branch, so the 10 never reaches the total.
TEST_F(SceneTest, WeakHandlesSurviveDetachingButNotRemoval) {
    const Ref<Node> branch = scene()->add<Node>();
    const Weak<Node> leaf = branch->add<Node>();
    int total = 0;
    const auto lateResult = whileAlive(leaf, [&](int amount) { total += amount; });

    branch->detachFromParent();
    step();
    lateResult(1);
    scene()->addChild(branch);
    branch->removeFromParent();
    lateResult(10);
    EXPECT_EQ(leaf.get(), nullptr);
    EXPECT_EQ(total, 1);

    const Weak<Node> orphan = create<Node>();
    step();
    EXPECT_EQ(orphan.get(), nullptr);
}

TEST_F(SceneTest, UpdatesComeAfterAllActionsAndMayChangeTheTree) {
    auto* first = scene()->add<Ticker>();
    auto* second = scene()->add<Ticker>();
    second->runAction(moveTo(0, {5, 5}));
    Vec2 seen;
    first->onUpdate = [&] {
        seen = second->getPosition();
        // Removes the node whose callback is running, along with second, which still awaits its
        // update in this step. The running callback must survive this, and second must be skipped.
        scene()->removeAllChildren();
        for (int i = 0; i < 100; ++i)
            scene()->add<Ticker>();
    };
    second->onUpdate = [] { ADD_FAILURE() << "a removed node was updated"; };

    advance(0.1f);
    EXPECT_THAT(seen, isAt(5, 5));
    EXPECT_EQ(scene()->getChildren().size(), 100);
}

TEST_F(SceneTest, AFadeRetiresTheOldSceneHalfWayAndHoldsInputToItsEnd) {
    const Weak<Scene> old = scene();
    auto* next = create<Scene>();
    int keys = 0;
    next->addInputListener().onKeyPressed = [&](KeyEvent&) { ++keys; };
    director().replaceScene(next, {.seconds = 1});
    // The new scene is current from the start of the fade, though the old one lives on until half
    // a second has passed.
    EXPECT_EQ(scene(), next);

    step(0.4f);
    EXPECT_NE(old.get(), nullptr);
    step(0.2f);
    EXPECT_EQ(old.get(), nullptr);
    pressBack();
    // At 0.6 seconds the new scene is showing, but keys are dropped until the full second is over.
    EXPECT_EQ(keys, 0);

    step(0.5f);
    pressBack();
    EXPECT_EQ(keys, 1);
}

TEST_F(SceneTest, ScenesReplacedFromTheirOwnActionsOrDuringAFadeAreAllFreed) {
    const int before = Node::liveCount();
    scene()->add<Node>()->runAction(call([] {
        director().replaceScene(create<Scene>(), {.seconds = 1});
        // By now scene() is already the replacement, so this ticker starts another change while
        // the first fade is running.
        scene()->add<Ticker>()->onUpdate = [] { director().replaceScene(create<Scene>(), {.seconds = 1}); };
    }));
    advance(2);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(scene()->getChildren().empty());
    // The first scene was counted too, so an equal count means that just the last one is left.
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(SceneTest, JobsKeepTheirIntervalAndMayReplaceThemselves) {
    Scheduler& scheduler = director().scheduler();
    std::vector<float> calls;
    scheduler.schedule("job", 1, [&](float seconds) {
        // Replaces the job from inside its own call. The line after it still uses the old
        // callable's captures, so that has to live until it returns.
        scheduler.schedule("job", 0, [&](float next) { calls.push_back(next); });
        calls.push_back(seconds);
    });
    // The steps add up to 0.75, then 1.5, which passes the interval of 1 and is handed over whole.
    // The replacement has no interval and gets the next 0.25.
    for (const float seconds : {0.75f, 0.75f, 0.25f})
        step(seconds);

    director().stopAnimation();
    step();
    director().startAnimation();
    scheduler.unschedule("job");
    step();
    EXPECT_THAT(calls, ElementsAre(1.5f, 0.25f));
    EXPECT_FALSE(scheduler.isScheduled("job"));
}

TEST_F(SceneTest, ATaskPostedFromAnotherThreadRunsOnceOnTheGameThread) {
    std::vector<std::thread::id> runs;
    // Joining first means the task is already queued when the game thread advances.
    std::thread([&] { director().scheduler().post([&] { runs.push_back(std::this_thread::get_id()); }); }).join();
    advance(0.1f);
    EXPECT_THAT(runs, ElementsAre(std::this_thread::get_id()));
}

} // namespace
