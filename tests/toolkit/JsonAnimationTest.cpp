/*
 * Plays animations described in JSON on a node and checks where the node ends up, which events
 * arrive and what is logged. Each test writes its text to a file, starts it through
 * runActionFromJSON and moves time on by hand before it looks. Event names come back through a
 * callback into the fixture's list. Lengths are fractions of the parent's size, here 720 x 1280.
 */
#include "toolkit/media/JsonAnimation.h"

#include "ToolkitTest.h"

using namespace brv;
using namespace engine;
using test::isAt;

namespace {

class JsonAnimationTest : public test::ToolkitTest {
protected:
    // The callback captures the fixture and no local, so events can still arrive long after this
    // method has returned.
    ActionHandle start(const std::string& text) {
        const auto hear = [this](const std::string& name) { events.push_back(name); };
        return runActionFromJSON(node, writeFile("animation.json", text), hear);
    }
    bool run(const std::string& text) { return start(text).isRunning(); }

    Node* node = scene()->add<Node>();
};

TEST_F(JsonAnimationTest, MovesFitTheParentScalesTheNodeAndColoursKeepTheirLowBits) {
    node->setScale(0.5f);
    // scale_to multiplies the scale the node starts with: 0.5 x 2 = 1 and 0.5 x 6 = 3. Colour
    // parts lose their fraction, negatives become 0, and larger ones keep their lowest eight bits:
    // 258 gives 2, 300 gives 44.
    ASSERT_TRUE(run(R"({"type": "spawn", "children": [
        {"type": "move_to", "time": 1, "end_x": 0.5, "end_y": 0.25},
        {"type": "scale_to", "time": 1, "end_x": 2, "end_y": 6},
        {"type": "rotate_to", "time": 0.5, "angle": 30},
        {"type": "tint_to", "time": 1, "color_r": 10.9, "color_g": -5, "color_b": 258},
        {"type": "fade", "time": 1, "opacity": 300}]})"));
    advance(1);
    EXPECT_THAT(node->getPosition(), isAt(360, 320));
    EXPECT_EQ((Vec2{node->getScaleX(), node->getScaleY()}), (Vec2{1, 3}));
    EXPECT_EQ(node->getRotation(), 30);
    EXPECT_EQ(withAlpha(node->getColor(), node->getOpacity()), (Color4{10, 0, 2, 44}));

    // The current scale counts twice in scale_by: the factor becomes 2 x (1, 3) = (2, 6), and (1,
    // 3) times that is (2, 18). In the tint, 65537 adds 1 and 1e30 adds nothing.
    ASSERT_TRUE(run(R"([{"type": "rotate_by", "time": 0, "angle": 30},
                        {"type": "scale_by", "time": 0, "end_x": 2, "end_y": 2},
                        {"type": "tint_by", "time": 0, "color_r": -4, "color_g": 65537, "color_b": 1e30}])"));
    step();
    EXPECT_EQ(node->getRotation(), 60);
    EXPECT_EQ((Vec2{node->getScaleX(), node->getScaleY()}), (Vec2{2, 18}));
    EXPECT_EQ(node->getColor(), (Color3{6, 1, 2}));
}

TEST_F(JsonAnimationTest, EachPassOfARepeatIsEased) {
    // A pass covers 0.1 x 720 = 72. At 1.5 s the second pass is half through, and 0.5 squared is a
    // quarter of its way. Easing all three as one would give 216 x 0.25 = 54.
    run(R"({"type": "move_by", "time": 1, "end_x": 0.1, "end_y": 0, "ease": "ease_in", "rate": 2, "repeat": 3})");
    advance(1.5f);
    EXPECT_THAT(node->getPosition(), isAt(72 * 1.25f, 0));
    advance(5);
    EXPECT_THAT(node->getPosition(), isAt(72 * 3, 0));
}

TEST_F(JsonAnimationTest, AnEndlessSequenceReportsItsEventsUntilTheNodeRemovesItself) {
    // An unknown ease leaves the delay as it is, and the event's own repeat is ignored: two passes
    // give two ticks, not ten.
    run(R"({"type": "sequence", "repeat": -1, "children": [
        {"type": "delay", "time": 1, "ease": "unheard_of"}, {"type": "event", "name": "tick", "repeat": 5}]})");
    advance(2.5f);
    run(R"({"type": "remove_self", "ease": 1, "repeat": 0})");
    advance(2);
    EXPECT_EQ(events, (Events{"tick", "tick"}));
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(JsonAnimationTest, LongRepetitionsOfTimedWorkRunInFull) {
    // Each moves the node by a tenth of its parent's width in its first second.
    for (const char* text : {
             R"({"type": "sequence", "repeat": 400, "children": [
                {"type": "move_by", "time": 0.01, "end_x": 0.001, "end_y": 0, "repeat": 300}]})",
             R"({"type": "sequence", "repeat": -1, "children": [
                {"type": "move_by", "time": 0.01, "end_x": 0.001, "end_y": 0, "repeat": 300000}]})",
             R"({"type": "move_by", "time": 1, "end_x": 0.1, "end_y": 0, "repeat": 2147483647})",
         }) {
        // The run of the previous round hasn't ended and would go on moving the node along with
        // the new one.
        node->stopAllActions();
        node->setPosition({});
        const ActionHandle animation = start(text);
        advance(1);
        EXPECT_THAT(node->getPosition(), test::IsNear(Vec2{72, 0}, 0.05f)) << text;
        EXPECT_TRUE(animation.isRunning()) << text;
    }
}

TEST_F(JsonAnimationTest, IncompleteDescriptionsAreLeftOut) {
    // An unknown type and an empty spawn are dropped without a log line; a missing member is
    // logged.
    EXPECT_TRUE(run(R"([{"type": "event", "name": "first"}, {"type": "scale_to"}, {}, {"type": "dance"},
                        {"type": "spawn", "children": []}, {"type": "event", "name": "last"}])"));
    step();
    EXPECT_EQ(events, (Events{"first", "last"}));
    EXPECT_THAT(logLines, testing::ElementsAre(R"(BRV ANIMATION : missing member "time" for type "scale_to")",
                                               R"(BRV ANIMATION : missing memeber "type")"));
}

TEST_F(JsonAnimationTest, ABadFileRunsNothingAndIsLogged) {
    // One bad entry refuses the whole list, even behind a valid remove_self. The later rows repeat
    // work that takes little or no time, such as 2000000000 passes of 1e-9 s, a billion for each
    // second. Large counts of longer work are accepted, as the test of long repetitions shows.
    for (const char* text : {
             "",
             "{",
             "7",
             R"([{"type": "remove_self"}, 7])",
             R"([{"type": "remove_self"}, {"type": "delay", "time": "long"}])",
             R"({"type": 1})",
             R"({"type": "delay", "time": 1e99})",
             R"({"type": "delay", "time": 1, "repeat": 1.5})",
             R"({"type": "delay", "time": 1, "ease": "ease_in", "rate": null})",
             R"({"type": "sequence", "children": {}})",
             R"({"type": "spawn", "repeat": 90000, "children": [{"type": "delay", "time": 0, "repeat": 90000}]})",
             R"({"type": "spawn", "repeat": -1, "children": [{"type": "delay", "time": 0, "repeat": 90000}]})",
             R"([{"type": "delay", "time": 0, "repeat": 90000}, {"type": "delay", "time": 0, "repeat": 90000}])",
             R"({"type": "rotate_by", "time": 0, "angle": 1, "repeat": 2147483647})",
             R"({"type": "delay", "time": 1e-9, "repeat": 2000000000})",
             R"({"type": "sequence", "repeat": -1, "children": [{"type": "delay", "time": 0, "repeat": 100000}]})",
             R"({"type": "sequence", "repeat": 400, "children": [
                {"type": "delay", "time": 1}, {"type": "delay", "time": 0, "repeat": 300000}]})",
         }) {
        logLines.clear();
        EXPECT_FALSE(run(text)) << text;
        EXPECT_TRUE(logged("BRV ANIMATION : ")) << text;
    }

    // Without a parent there is no size to take fractions of, so even a well-formed move is
    // refused.
    node->detachFromParent();
    EXPECT_FALSE(run(R"({"type": "move_by", "time": 1, "end_x": 1, "end_y": 1})"));
    EXPECT_FALSE(runActionFromJSON(node, "missing.json", nullptr).isRunning());
}

} // namespace
