#include "support/GameTest.h"

using namespace engine;
using namespace test;

namespace {

/// The art places the standing climber, and the layout everything round him, so only the whole game shows a clash.
class StagingTest : public GameTest {
protected:
    /// Of the topmost climber, in world space.
    static float heightOf(std::string_view bone) {
        const SkeletonNode* skeleton = find<SkeletonNode>(find<ObjectGameplayPlayer>());
        return skeleton->convertToWorldSpace(skeleton->getBonePosition(bone)).y;
    }

    /// From the middle of his head to the top of the tallest hat.
    static constexpr float kHatPixels = 80;
};

TEST_F(StagingTest, AtAGroundStartHeStandsBelowTheWordsAndStaysInViewAsHeLeaps) {
    launch([] { GameData::mountains.mountain_index = 2; });
    const Label* hint = awaitText("TAP TO START");
    EXPECT_LT(heightOf("head") + kHatPixels, hint->convertToWorldSpace({0, 0}).y);

    climber.tapScreen();
    for (int frame = 0; frame < 90; ++frame) {
        step();
        ASSERT_GT(heightOf("head"), 0) << frame;
        ASSERT_LT(heightOf("head"), scene()->getContentSize().height - kHatPixels) << frame;
    }
}

TEST_F(StagingTest, ThePreviewClimberStandsBetweenThePanelAndTheTitle) {
    launchToMenu();
    tapPicture("button_customize");
    EXPECT_GT(heightOf("foot_left"), awaitPicture("customize/panel.png")->getBoundingBox().maxY());
    EXPECT_LT(heightOf("head") + kHatPixels, awaitText("CUSTOMIZE")->getParent()->getBoundingBox().minY());
}

} // namespace
