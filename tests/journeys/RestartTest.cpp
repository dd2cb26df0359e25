/*
 * Checks what survives from one launch to the next by playing the game in child processes that
 * share a temporary data folder. The first process climbs or picks a hat and ends; the second
 * launches on the same folder and looks for the result. The order of the two calls therefore
 * matters, and a failed first run stops the test. The folder lasts as long as the fixture.
 */
#include "screens/menu/LayerUIFullScreenCustomize.h"
#include "screens/menu/LayerUIMenu.h"
#include "support/ChildProcess.h"
#include "support/GameTest.h"
#include "toolkit/widgets/BRVContainerScrollCollection.h"

#include <filesystem>

using namespace engine;
using namespace test;
using testing::HasSubstr;

namespace {

/// Several lives of the program on one data folder, each in a process of its own.
class RestartTest : public testing::Test {
protected:
    ~RestartTest() override { std::filesystem::remove_all(_folder); }

    /// Returns whether all expectations held.
    bool runProgram(const std::function<void(Game&)>& play, Size frame = HarnessOptions().frame) const {
        // Expectations fail inside the child, where the parent's test does not see them, so
        // HasFailure is asked there and carried back as the result.
        const ChildProcess program([&] {
            Game game({.frame = frame, .dataFolder = _folder});
            play(game);
            return !HasFailure();
        });
        return program.wait();
    }

private:
    std::string _folder = makeTemporaryFolder();
};

void fallFromThirtyMetres(Game& game) {
    game.launch();
    ASSERT_TRUE(game.climber.climbTo(30));
    game.playToGameOver();
    game.application.enterBackground();
}

// Needs fallFromThirtyMetres to have run before on the same folder. Three gems come from that run
// and the rest of the wall adds three, giving 6.
void goOnFromTheCheckpoint(Game& game) {
    game.launch();
    game.awaitNode<LayerUIMenu>();
    EXPECT_EQ(Game::climb()->getPlayerDistance(), 21);
    EXPECT_EQ(Game::climb()->getMetersLeft(), 40);
    EXPECT_EQ(GameData::general.gems, 3);
    EXPECT_EQ(GameData::general.score_high, 32) << "16 perfect grabs";

    ASSERT_TRUE(game.climber.climbToTop());
    EXPECT_EQ(Game::savedGems(), 6) << "a gem is taken only once";
}

TEST_F(RestartTest, TheNextLaunchGoesOnFromTheCheckpointWithTheGems) {
    ASSERT_TRUE(runProgram(fallFromThirtyMetres));
    // On a screen of another size, which the stored wall must not mind.
    EXPECT_TRUE(runProgram(goOnFromTheCheckpoint, {1080, 2400}));
}

// Searches below a given root because two players can exist at once, one in the customize screen
// and one on the climb.
std::string hatUnder(Node* root) {
    return find<SkeletonNode>(find<ObjectGameplayPlayer>(root))->getAttachmentName("cap");
}

void pickTheSkyBlueHat(Game& game) {
    game.launchToMenu([] {
        // With all heads unlocked and queued in list order, the sky blue one lies out of view,
        // which the assertion before the drags confirms.
        int queue = 0;
        for (auto& skin : GameData::items.skins) {
            skin.unlocked_head = true;
            skin.queue_head = queue++;
        }
    });
    game.tapPicture("button_customize", 1);
    const Node* heads = findAll<brv::BRVContainerScrollCollection>().front();
    const Vec2 middle = Game::centreOf(heads);
    const auto isInView = [&](const Node* icon) { return icon && std::abs(Game::centreOf(icon).y - middle.y) < 120; };
    ASSERT_FALSE(isInView(findPicture("head_sky_blue")));

    // The icon is looked up afresh on each pass and may be null. The limit of ten drags keeps a
    // list that does not move from looping forever.
    for (int drags = 0; drags < 10 && !isInView(findPicture("head_sky_blue")); ++drags) {
        game.drag(middle, middle + Vec2{0, 90}, 0.5f);
        game.advance(2);
    }
    EXPECT_EQ(Game::saved("items", "index_head"), 0) << "a drag picks nothing";

    game.tapPicture("head_sky_blue");
    EXPECT_THAT(hatUnder(find<LayerUIFullScreenCustomize>()), HasSubstr("sky_blue"));
    game.pressBack();
    EXPECT_THAT(hatUnder(Game::climb()), HasSubstr("sky_blue"));
}

TEST_F(RestartTest, APickedHatIsWornAtOnceAndInTheNextLaunch) {
    ASSERT_TRUE(runProgram(pickTheSkyBlueHat));
    EXPECT_TRUE(runProgram([](Game& game) {
        game.launch();
        EXPECT_THAT(hatUnder(Game::climb()), HasSubstr("sky_blue"));
    }));
}

} // namespace
