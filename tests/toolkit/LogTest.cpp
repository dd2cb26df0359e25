/*
 * Checks the text that each kind of logged value turns into, and the lines that the log shows on
 * screen. The second argument of brvlog asks for a line on screen; such lines are children of a
 * named layer in the current scene, the newest last. A new line takes the chosen corner and pushes
 * the older ones away, and each leaves when its own time is up.
 */
#include "ToolkitTest.h"
#include "engine/scene/Label.h"
#include "toolkit/core/BRVLog.h"

using namespace brv;
using namespace engine;
using test::isAt;

namespace {

class LogTest : public test::ToolkitTest {
protected:
    static Node* layer() { return scene()->getChildByName("brv_log_layer"); }

    // Needs an enabled log, since a disabled one adds no line and back() would then be called on
    // an empty list.
    static Node* show(const std::string& text) {
        brvlog(text, true);
        return layer()->getChildren().back();
    }
};

TEST_F(LogTest, EachKindOfValueHasItsForm) {
    // A percent sign in the text is plain text, not a format. A rectangle prints its two opposite
    // corners, (1 + 3, 2 + 4) being the second, and a colour without alpha gets 255.
    brvlog("100%s", false);
    brvlog(3, false);
    brvlog(3.0, false);
    brvlog(Size{1, 2.5f}, false);
    brvlog(Rect{{1, 2}, {3, 4}}, false);
    brvlog(Color3{10, 20, 30}, false);
    brvlog(Color4F{1, 0.5f, 0, 1}, false);

    EXPECT_THAT(logLines, testing::ElementsAre("100%s", "3", "3.00", "1.00 : 2.50", "1.00 : 2.00 -- 4.00 : 6.00",
                                               "10 : 20 : 30 : 255", "1.00 : 0.50 : 0.00 : 1.00"));
    // The layer doesn't exist until a line is meant for the screen.
    EXPECT_EQ(layer(), nullptr);
}

TEST_F(LogTest, LinesStackUpAndEachGoesAfterItsOwnTime) {
    Node* first = show("first");
    Node* second = show("second");
    advance(0.1f);
    Node* third = show("third");
    advance(1);

    const float height = first->getContentSize().height;
    ASSERT_GT(height, 0);
    EXPECT_THAT(first->getPosition(), isAt(36, 36 + 2 * height));
    EXPECT_THAT(second->getPosition(), isAt(36, 36 + height));
    EXPECT_THAT(third->getPosition(), isAt(36, 36));

    // The first two lines are now 2.7 s old and still there. At 2.8 s they go, while the third,
    // 0.1 s younger, stays.
    advance(1.6f);
    EXPECT_EQ(layer()->getChildren().size(), 3);
    advance(0.1f);
    EXPECT_THAT(layer()->getChildren(), testing::ElementsAre(third));
}

TEST_F(LogTest, ThePositionSetsTheCornerAndTheWayThatLinesSlide) {
    struct Case {
        int position;
        Vec2 place, anchor;
        float slide;
    };
    // Both places keep 36 from the edge: 720 - 36 = 684 and 1280 - 36 = 1244. Lines at the bottom
    // slide up, those at the top slide down. A position out of range puts them all at the origin,
    // on top of each other.
    for (const Case& each : {Case{2, {684, 36}, {1, 0}, 1}, Case{4, {360, 1244}, {0.5f, 1}, -1},
                             Case{7, {0, 0}, {0.5f, 0.5f}, 0}, Case{-1, {0, 0}, {0.5f, 0.5f}, 0}}) {
        // A new scene starts without old lines, which the count of 2 below relies on.
        director().replaceScene(create<Scene>());
        BRVLog::getInstance().setLogPosition(each.position);
        Node* older = show("older");
        Node* newer = show("newer");
        advance(0.5f);

        EXPECT_EQ(layer()->getChildren().size(), 2);
        EXPECT_EQ(newer->getAnchorPoint(), each.anchor);
        EXPECT_THAT(newer->getPosition(), isAt(each.place.x, each.place.y));
        EXPECT_THAT(older->getPosition(),
                    isAt(each.place.x, each.place.y + each.slide * older->getContentSize().height));
    }
}

TEST_F(LogTest, AColourShowsInItselfAndADisabledLogShowsNothing) {
    BRVLog::getInstance().setLogEnabled(false);
    brvlog(Color4{1, 2, 3, 4}, true);
    // Switching the log off stops the lines on screen, but the text is still logged.
    EXPECT_TRUE(logged("1 : 2 : 3 : 4"));
    EXPECT_TRUE(layer()->getChildren().empty());

    BRVLog::getInstance().setLogEnabled(true);
    brvlog(Color4{1, 2, 3, 4}, true);
    const Node* line = layer()->getChildren().at(0);
    EXPECT_EQ(withAlpha(line->getColor(), line->getOpacity()), (Color4{1, 2, 3, 4}));
}

TEST_F(LogTest, AFloodKeepsOnlyTheLatestLines) {
    for (int i = 0; i < 500; ++i)
        brvlog(i, true);
    // Old lines are dropped early, long before their time, so a flood can't pile up without end.
    EXPECT_LT(layer()->getChildren().size(), 500);
    EXPECT_EQ(dynamic_cast<Label&>(*layer()->getChildren().back()).getString(), "499");
    advance(3);
    EXPECT_TRUE(layer()->getChildren().empty());
}

} // namespace
