/*
 * Turns scroll wheels with a simulated finger and checks where they come to rest. A test builds a
 * wheel around kAxle, moves the finger along its rim with turnFinger, lifts it with touchUp and
 * lets time pass before reading the container's rotation. A falling finger angle makes the
 * rotation grow.
 */
#include "ToolkitTest.h"
#include "toolkit/widgets/BRVContainerScrollWheelPages.h"

using namespace brv;
using namespace engine;

namespace {

class WheelTest : public test::ToolkitTest {
protected:
    static constexpr Vec2 kAxle{300, 300};

    template <class Wheel>
    Wheel* build() {
        auto* made = scene()->add<Wheel>();
        wheel = made;
        wheel->setScrollWheelSize({600, 600});
        wheel->setAnchorPoint(kCentreAnchor);
        wheel->setPosition(kAxle);
        wheel->prepare();
        return made;
    }

    static Vec2 onRim(int degrees) { return kAxle + 250 * Vec2::fromAngle(static_cast<float>(degrees)); }

    /// A degree in each step, and the finger stays down.
    void turnFinger(int from, int to) {
        // Small steps give the wheel a steady speed to coast with. The caller lifts the finger, so
        // a test can also read the rotation while it is held.
        touchDown(onRim(from));
        step();
        while (from != to) {
            touchMove(onRim(from += to > from ? 1 : -1));
            step();
        }
    }

    float rotation() const { return wheel->getContainer()->getRotation(); }

    BRVContainerScrollWheel* wheel = nullptr;
};

TEST_F(WheelTest, FollowsTheFingerTheShortWayAcrossZeroAndCoasts) {
    build<BRVContainerScrollWheel>()->scrollToAngle(90, true);
    turnFinger(20, -20);
    // The finger turned 40 degrees, so 90 becomes 130. Taking the crossing of zero for a turn of
    // 359 would spoil the sum.
    EXPECT_NEAR(rotation(), 130, 0.1f);

    touchUp(onRim(-20));
    advance(10);
    EXPECT_NEAR(rotation(), 130 + 60 / 1.475f - 1, 0.2f);
}

TEST_F(WheelTest, ResistsPastTheEndAndSpringsBackEvenInOneLongStep) {
    build<BRVContainerScrollWheel>()->scrollToPercentage(2, false);
    advance(3);
    EXPECT_EQ(rotation(), 360);

    turnFinger(200, 0);
    // Past the end only a tenth of the 200 degrees counts, which gives 360 + 20.
    EXPECT_NEAR(rotation(), 380, 0.1f);
    touchUp(onRim(0));
    step(5);
    EXPECT_FLOAT_EQ(rotation(), 360);
}

TEST_F(WheelTest, TurnsTheApproachingPageToThePageAngle) {
    auto* pages = build<BRVContainerScrollWheelPages>();
    pages->setPageAngle(90);
    pages->setPageAngleWidth(60);
    for (const int degrees : {90, 150, 210}) {
        auto* page = create<Node>();
        page->setPosition(onRim(degrees));
        pages->addPage(page);
    }
    int reported = -1;
    pages->setOnScrollCollectionPagesChange([&](int page) { reported = page; });

    // Ten degrees is less than half a page, yet the page ahead wins over the nearest one: 0 goes
    // to 60, then 120, then back to 60.
    for (const auto& [end, page] : {std::pair{80, 1}, {80, 2}, {100, 1}}) {
        turnFinger(90, end);
        touchUp(onRim(end));
        advance(3);
        EXPECT_EQ(reported, page);
        EXPECT_NEAR(rotation(), 60 * page, 0.01f);
    }
}

} // namespace
