/*
 * Drives scrolling lists with simulated touches and checks where their content and elements end
 * up. A test builds a list of cells, then presses, pulls and releases a finger or asks for a
 * scroll, and lets time pass in steps. Content follows the finger, coasts after release, springs
 * back from beyond an end and can be moved by an animation that a finger interrupts. Positions are
 * compared in the scene or as the distance from the content's starting place.
 */
#include "ToolkitTest.h"
#include "engine/render/RenderTexture.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/widgets/BRVContainerScrollCollectionElementSeparator.h"
#include "toolkit/widgets/BRVContainerScrollCollectionPages.h"

using namespace brv;
using namespace engine;
using test::isAt;
using testing::ElementsAre;

namespace {

// Records what the list last told the element. The starting distance of -1 lies outside the values
// that the tests expect, so a call that never came shows up.
struct Cell : BRVContainerScrollCollectionElement {
    void fullyInside(bool value) override { inside = value; }
    void offset(float value) override { distance = value; }

    bool inside = false;
    float distance = -1;
};

/// A view of 600 x 1000 in the scene's lower left corner. Its content can be pulled 200 past an end.
class ScrollTest : public test::ToolkitTest {
protected:
    static constexpr auto kHorizontal = BRVContainerScroll::HORIZONTAL;
    static constexpr auto kVertical = BRVContainerScroll::VERTICAL;

    // The column and row counts say how many cells fill one view, so a cell measures 600 / columns
    // by 1000 / rows. The closing step lets the list take in its new elements before a test looks
    // at them.
    template <class List = BRVContainerScrollCollection>
    List* build(BRVContainerScroll::SCROLL_DIRECTION direction, unsigned columns, unsigned rows, int count) {
        auto* made = scene()->add<List>();
        list = made;
        list->setScrollSize({600, 1000});
        list->prepare();
        list->setScrollDirection(direction);
        list->setScrollCollectionElementsHorizontal(columns);
        list->setScrollCollectionElementsVertical(rows);
        for (int i = 0; i < count; ++i)
            list->addElement(create<Cell>());
        step();
        return made;
    }

    /// Twenty rows of 200, so 3000 to scroll.
    void buildColumn() { build(kVertical, 1, 5, 20); }

    // The cast isn't checked, so an index that holds a separator must not be asked for.
    Cell* cell(int index) const { return static_cast<Cell*>(list->getElement(index)); }
    // Zero at the start. Scrolling on makes y grow in a vertical list and x fall in a horizontal
    // one.
    Vec2 scrolled() const { return list->getContainer()->getPosition() - list->getContentSize().centre(); }

    void press(Vec2 point = {300, 500}) {
        touchDown(finger = point);
        step();
    }
    // Each move gets a step of its own, so the offset also sets the finger's speed: 10 in a step
    // of 1/60 s is 600 a second.
    void pull(Vec2 offset, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            touchMove(finger += offset);
            step();
        }
    }
    void release() { touchUp(finger); }

    BRVContainerScrollCollection* list = nullptr;
    Vec2 finger;
};

TEST_F(ScrollTest, ContentFollowsTheFingerAlongItsAxisAndThenCoasts) {
    buildColumn();
    // The view is 600 wide, so 650 lies beside it. The move then enters the view, but a touch
    // belongs to the list only if it began there.
    press({650, 500});
    pull({-100, 100});
    release();
    EXPECT_THAT(scrolled(), isAt(0, 0)) << "the touch began outside";

    press();
    // The sideways 30 in total is dropped, because the list scrolls vertically.
    pull({3, 10}, 10);
    EXPECT_THAT(scrolled(), isAt(0, 100));
    release();
    advance(10);
    // 600 a second, losing 1.475 / 60 of its speed in each step.
    EXPECT_NEAR(scrolled().y, 100 + 600 / 1.475f - 10, 0.1f);
}

TEST_F(ScrollTest, ATouchStopsTheCoasting) {
    buildColumn();
    drag({300, 200}, {300, 400}, 0.2f);
    advance(0.2f);
    const float before = scrolled().y;
    tap({300, 500});
    advance(1);
    EXPECT_EQ(scrolled().y, before);
}

TEST_F(ScrollTest, TheMinimalDistanceIsSkippedAnewInEachTouch) {
    buildColumn();
    list->setScrollMinimalDistanceEnabled(true);
    for (const float expected : {15.f, 30.f}) {
        press();
        // The first 40 of each touch are lost and not made up for later: 40 + 15 moves the content
        // by 15.
        pull({0, 20}, 2);
        EXPECT_EQ(scrolled().y, expected - 15);
        pull({0, 15});
        EXPECT_EQ(scrolled().y, expected);
        // Cancelling leaves no coasting behind, so the second round starts at exactly 15.
        director().input().touchCancelled({0, finger});
    }
}

TEST_F(ScrollTest, PastAnEndTheContentResistsAndSpringsBack) {
    buildColumn();
    press();
    // Resistance grows with the overshoot: the first 100 counts in full, the second by 1 - 100 /
    // 200, which gives 150. From there each pull of 20 takes a tenth of what is left to 200.
    pull({0, -100}, 2);
    EXPECT_THAT(scrolled(), isAt(0, -150));
    pull({0, -20}, 200);
    EXPECT_THAT(scrolled(), isAt(0, -200));
    release();
    advance(2);
    EXPECT_THAT(scrolled(), isAt(0, 0));

    list->scrollToY(0.9f, true);
    drag({300, 200}, {300, 400}, 0.1f);
    // Without proof that the content went past the end, the check for its return would say
    // nothing.
    ASSERT_TRUE(advanceUntil([&] { return scrolled().y > 3000; }));
    advance(2);
    EXPECT_THAT(scrolled(), isAt(0, 3000));
}

TEST_F(ScrollTest, ALongStepNeverReversesOrOvershoots) {
    buildColumn();
    press();
    pull({0, -50}, 3);
    release();
    step(5);
    EXPECT_THAT(scrolled(), isAt(0, 0));

    press();
    pull({0, 50}, 3);
    release();
    // Linear braking over 5 s would take 1.475 x 5 = 7.375 times the speed and turn it round. The
    // speed stops at zero instead, and the content stays put.
    step(5);
    EXPECT_THAT(scrolled(), isAt(0, 150));

    list->scrollToY(0.5f, false);
    step(5);
    EXPECT_THAT(scrolled(), isAt(0, 1500));
}

TEST_F(ScrollTest, AnAnimatedScrollWaitsUnderAFingerAndEndsAtItsMove) {
    buildColumn();
    // A target past the end is cut to 1, that is 3000, and the first step covers a tenth of the
    // way.
    list->scrollToY(1.5f, false);
    step();
    EXPECT_THAT(scrolled(), isAt(0, 300));
    press();
    EXPECT_THAT(scrolled(), isAt(0, 300));
    release();
    advance(3);
    EXPECT_EQ(scrolled().y, 3000);

    list->scrollToY(0, false);
    press();
    // Holding a finger down merely pauses the animation, but a move ends it, even one across the
    // list's axis.
    pull({1, 0});
    release();
    list->scrollToX(1, true);
    advance(1);
    EXPECT_THAT(scrolled(), isAt(0, 3000));
}

TEST_F(ScrollTest, RowsFillFromTheTopLeftAndASeparatorTakesItsOwn) {
    build(kVertical, 2, 5, 3);
    auto* separator = create<BRVContainerScrollCollectionElementSeparator>();
    // The separator starts a row 20 high below the cells: 600 - 10 = 590. The next row begins at
    // 580, so its centre is 480. An index beyond the end appends.
    list->addElement(separator);
    list->addElement(create<Cell>(), 100);

    EXPECT_THAT(cell(1)->getPosition(), isAt(450, 900));
    EXPECT_THAT(cell(2)->getPosition(), isAt(150, 700));
    EXPECT_EQ(separator->getContentSize(), (Size{600, 20}));
    EXPECT_THAT(separator->getPosition(), isAt(300, 590));
    EXPECT_THAT(cell(4)->getPosition(), isAt(150, 480));
}

TEST_F(ScrollTest, ColumnsFillFromTheTopLeftAndScrollSideways) {
    // Cells are 200 x 500 and go down a column before the next one starts. Nine cells need five
    // columns, 1000 wide, which leaves 400 to scroll.
    build(kHorizontal, 3, 2, 9);
    EXPECT_THAT(cell(1)->getPosition(), isAt(100, 250));
    EXPECT_THAT(cell(8)->getPosition(), isAt(900, 750));

    // The ratio says where in the view the element's centre should be: 0.25 x 600 = 150.
    list->scrollToElement(0.25f, true, cell(4));
    EXPECT_THAT(centreOf(cell(4)), isAt(150, 750));
    list->scrollToX(1, true);
    EXPECT_THAT(scrolled(), isAt(-400, 0));
}

TEST_F(ScrollTest, OthersSlideToTheirNewPlacesWhenTheListChanges) {
    build(kVertical, 1, 5, 3);
    Cell* last = cell(2);
    list->addElement(create<Cell>(), 1);
    // A new element takes its place at once, while those behind it slide there over time.
    EXPECT_THAT(cell(1)->getPosition(), isAt(300, 700));
    EXPECT_THAT(last->getPosition(), isAt(300, 500));
    advance(0.25f);
    EXPECT_THAT(last->getPosition(), isAt(300, 300));

    list->remElement(0);
    advance(0.1f);
    // The second removal comes while the elements still slide, so the last one must change its
    // target from 500 to 700. An unknown index or element is ignored.
    list->remElement(cell(0));
    list->remElement(99);
    list->remElement(create<Cell>());
    advance(0.25f);
    EXPECT_EQ(last->getScrollCollectionElementIndex(), 1);
    EXPECT_THAT(last->getPosition(), isAt(300, 700));

    list->remAll();
    list->scrollToElement(0.5f, true, 0);
    EXPECT_EQ(list->getElement(0), nullptr);
    EXPECT_TRUE(list->getContainer()->getChildren().empty());
}

TEST_F(ScrollTest, ElementsLearnTheirPlaceInTheView) {
    buildColumn();
    list->scrollToElement(0.5f, false, 10);
    advance(3);
    EXPECT_THAT(centreOf(cell(10)), isAt(300, 500));

    press();
    // Element 10 in the middle means a scroll of 1600, which puts element 8 right at the top edge.
    // 9 of its 200 is 4.5 percent, and 11 is 5.5.
    pull({0, 9});
    EXPECT_TRUE(cell(8)->inside) << "it sticks out by less than a twentieth";
    pull({0, 2});
    EXPECT_FALSE(cell(8)->inside);
    EXPECT_TRUE(cell(12)->inside);
    EXPECT_TRUE(cell(7)->isVisible());
    EXPECT_FALSE(cell(6)->isVisible());
    // The distance is measured between centres as a share of the view: (2111 - 1900) / 1000. It is
    // capped at 1, where scaling leaves 0.8.
    EXPECT_NEAR(cell(9)->distance, 0.211f, 1e-4f);

    list->setScrollCollectionScaling(true);
    step();
    EXPECT_EQ(cell(0)->distance, 1);
    EXPECT_FLOAT_EQ(cell(0)->getScale(), 0.8f);
}

TEST_F(ScrollTest, ContentIsClippedToTheView) {
    buildColumn();
    addBackground(cell(0), kRed);
    press();
    pull({0, 100});

    auto* picture = create<RenderTexture>(720, 1280);
    picture->capture(*scene());
    // Picture rows count from the top while the scene counts from the bottom, so this is the first
    // row inside the view. The pulled cell reaches 100 above it.
    const int topRow = 1280 - 1000;
    EXPECT_EQ(picture->getImage().at(300, topRow), withAlpha(kRed));
    EXPECT_EQ(picture->getImage().at(300, topRow - 1).a, 0);
}

TEST_F(ScrollTest, AListThatFitsItsViewStaysAtTheTop) {
    // A column count of 0 works like 1: the cell is centred at 300.
    build(kVertical, 0, 5, 2);
    list->scrollToElement(0.5f, true, 1);
    EXPECT_THAT(centreOf(cell(0)), isAt(300, 900));
}

TEST_F(ScrollTest, PagesSettleOnTheOneThatComesIn) {
    struct Case {
        BRVContainerScroll::SCROLL_DIRECTION direction;
        Vec2 onwards;
    };
    for (const auto& [direction, onwards] : {Case{kHorizontal, {-30, 0}}, Case{kVertical, {0, 30}}}) {
        std::vector<int> reported;
        build<BRVContainerScrollCollectionPages>(direction, 1, 1, 3)->setOnScrollCollectionPagesChange([&](int page) {
            reported.push_back(page);
        });
        tap({300, 500});
        // A way of 0 presses without moving, and still reports the current page. Pulling past the
        // first or last page reports that page again, while the plain tap before the loop reports
        // nothing.
        for (const float way : {1, 1, 1, 0, -1, -1, -1}) {
            press();
            pull(onwards * way, 3);
            release();
            advance(3);
            ASSERT_FALSE(reported.empty());
            EXPECT_THAT(centreOf(cell(reported.back())), isAt(300, 500));
        }
        EXPECT_THAT(reported, ElementsAre(1, 2, 2, 2, 1, 0, 0));
        // The callback refers to the vector of this round, so the list has to go before the vector
        // does.
        list->removeFromParent();
    }
}

} // namespace
