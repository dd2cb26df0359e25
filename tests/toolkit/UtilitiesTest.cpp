/*
 * Checks the toolkit's free functions for layout, chance, folders, delayed actions, flying sprites
 * and screenshots against results worked out by hand. Boxes of a known size go into the fixture's
 * scene, and pictures and files are written on the spot. Where the work takes time, a test starts
 * it, moves the clock on with advance or step, and then reads the nodes or what the callbacks
 * gathered.
 */
#include "ToolkitTest.h"
#include "engine/core/Random.h"
#include "toolkit/core/Chance.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/FlyingObjects.h"
#include "toolkit/core/Folders.h"
#include "toolkit/core/Layout.h"
#include "toolkit/core/NodeActions.h"
#include "toolkit/core/Screenshot.h"

#include <filesystem>

using namespace brv;
using namespace engine;
using test::isAt;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class UtilitiesTest : public test::ToolkitTest {
protected:
    static Node* addBox(Size size) {
        auto* box = scene()->add<Node>();
        box->setContentSize(size);
        return box;
    }

    /// How many outputs of the shared generator the function takes.
    static int drawsOf(const std::function<void()>& function) {
        // The output that follows the function's last draw marks where it stopped. Replaying from
        // the same seed up to that value counts the draws: after two draws the mark is the third
        // output, with two before it. The function must not reseed, and the marked value must not
        // turn up earlier in the sequence.
        random::seed(5);
        function();
        const std::uint32_t following = random::next();
        random::seed(5);
        int draws = 0;
        while (random::next() != following)
            ++draws;
        return draws;
    }
};

TEST_F(UtilitiesTest, TheFrameDecidesThePlayAreaAndThePictureQuality) {
    struct Case {
        Size frame, playArea;
        std::string quality;
    };
    // The play area is the largest 9 by 16 or 16 by 9 shape in the frame: 600x800 gives 800 * 9 /
    // 16 = 450 across, and a square counts as landscape. 1024x768 and 769x1024 have play areas
    // with the same two sides but differ in quality, so those sides alone do not settle it.
    for (const auto& [frame, playArea, quality] :
         {Case{{360, 780}, {360, 640}, "HD"}, Case{{600, 800}, {450, 800}, "HD"}, Case{{320, 320}, {320, 180}, "SD"},
          Case{{1024, 768}, {1024, 576}, "HD"}, Case{{769, 1024}, {576, 1024}, "HDR"},
          Case{{1000, 180}, {320, 180}, "SD"}}) {
        director().setFrameSize(frame);
        EXPECT_EQ(getDeviceNormalizedSize(), playArea) << frame;
        EXPECT_THAT(getSearchPaths(true), ElementsAre(quality, "files/animations", "files/animations/" + quality));
    }
}

TEST_F(UtilitiesTest, RowsAndColumnsAreCentredByTheirScaledSizes) {
    Node* small = addBox({20, 10});
    Node* large = addBox({20, 10});
    large->setScale(3);
    large->setAnchorPoint({1, 0.5f});

    // The row is 20 + 10 + 60 = 90 long, so it runs from 55 to 145 and the large box starts at 85.
    // Its anchor at half height puts its bottom at 200 - 15 = 185.
    centerObjectsOnPositionX({100, 200}, 10, {small, large});
    EXPECT_THAT(small->getBoundingBox().origin, isAt(55, 200));
    EXPECT_THAT(large->getBoundingBox().origin, isAt(85, 185));

    // The column is 10 + 10 + 30 = 50 high and starts at 175. Here both left edges stand at 100,
    // although the large box is anchored at its right edge.
    centerObjectsOnPositionY({100, 200}, 10, {small, large});
    EXPECT_THAT(small->getBoundingBox().origin, isAt(100, 175));
    EXPECT_THAT(large->getBoundingBox().origin, isAt(100, 195));
}

TEST_F(UtilitiesTest, TheNotchOfAPolygonIsOutside) {
    const std::vector<Vec2> notched{{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}};
    EXPECT_TRUE(isPointInsidePolygon(notched, {1, 5}));
    // This point is level with the tip of the notch, where a scan along y = 2 meets two edges at
    // once.
    EXPECT_TRUE(isPointInsidePolygon(notched, {1, 2}));
    EXPECT_FALSE(isPointInsidePolygon(notched, {5, 5}));
    EXPECT_FALSE(isPointInsidePolygon(notched, {-1, 5}));
    EXPECT_FALSE(isPointInsidePolygon({}, {0, 0}));
}

TEST_F(UtilitiesTest, ChanceTakesAFixedNumberOfDraws) {
    // A certain hit still costs a draw, while zero and below cost none. A list costs two even when
    // nothing can be picked.
    EXPECT_EQ(drawsOf([] { EXPECT_TRUE(chance(1.5)); }), 1);
    EXPECT_EQ(drawsOf([] { EXPECT_FALSE(chance(0.0) || chance(-2.0)); }), 0);
    EXPECT_EQ(drawsOf([] { EXPECT_FALSE(chance(std::nan(""))); }), 1);
    EXPECT_EQ(drawsOf([] { EXPECT_EQ(chance(std::vector<double>{0, 0}), -1); }), 2);
    EXPECT_EQ(drawsOf([] { EXPECT_EQ(chance(std::vector<double>{}), -1); }), 2);
}

TEST_F(UtilitiesTest, ChanceKeepsItsProportions) {
    int hits = 0;
    std::array<int, 3> picks{};
    for (int i = 0; i < 10'000; ++i) {
        hits += chance(0.2);
        // Weights 1, 0 and 3 share the 10,000 picks as about 2500, 0 and 7500. A result of -1
        // would become a huge index, for which at() throws.
        ++picks.at(static_cast<std::size_t>(chance({1, 0, 3})));
    }
    EXPECT_NEAR(hits, 2000, 150);
    EXPECT_NEAR(picks[0], 2500, 150);
    EXPECT_EQ(picks[1], 0);

    EXPECT_THAT(getRandomString(99), testing::MatchesRegex("[0-9a-zA-Z]{99}"));
    EXPECT_THAT(getRandomStringLowercase(99), testing::MatchesRegex("[a-z]{99}"));
    EXPECT_THAT(getRandomStringUppercase(99), testing::MatchesRegex("[A-Z]{99}"));
    EXPECT_EQ(getRandomString(-1), "");
}

TEST_F(UtilitiesTest, WalkingAFolderFollowsNoLinks) {
    const std::string root = pathOf("tree");
    std::filesystem::create_directories(root + "/inner");
    // The link leads back to the folder that holds it, so a walk that followed it would meet the
    // same files again.
    std::filesystem::create_directory_symlink(root, root + "/loop");
    const std::string top = writeFile("tree/top", "");
    const std::string deep = writeFile("tree/inner/deep", "");

    EXPECT_THAT(getFilesFromDirectory(root), UnorderedElementsAre(top, deep));
    EXPECT_THAT(getFilesFromDirectory(root + "/"), UnorderedElementsAre(top, deep));
    EXPECT_THAT(getDirectories(root), ElementsAre("inner"));
    EXPECT_THAT(getDirectoryContents(root), UnorderedElementsAre(".", "..", "inner", "loop", "top"));
    EXPECT_TRUE(isDirectoryLink(root + "/loop"));
    EXPECT_TRUE(getFilesFromDirectory(root + "/missing").empty());
}

TEST_F(UtilitiesTest, ARecursiveActionReachesDescendantsAndADelayedCallGoesWithItsNode) {
    Node* parent = addBox({});
    Node* grandchild = parent->add<Node>()->add<Node>();
    runRecursiveAction(parent, fadeOut(0.5f));
    runDelayedCallback(grandchild, 0.5f, note("soon"));
    runDelayedCallback(grandchild, 1, note("late"));

    advance(0.4f);
    EXPECT_TRUE(events.empty());
    advance(0.1f);
    EXPECT_EQ(parent->getOpacity(), 0);
    EXPECT_EQ(grandchild->getOpacity(), 0);
    // Half of the second that "late" waits for has passed. The next advance goes well beyond the
    // rest, so its silence means that the call went with the node.
    parent->removeFromParent();
    advance(1);
    EXPECT_EQ(events, Events{"soon"});
}

TEST_F(UtilitiesTest, FlyingObjectsCarryTheWholeAmountToTheTarget) {
    struct Case {
        int amount, most;
        std::vector<int> shares;
    };
    Node* parent = addBox({});
    parent->setPosition(50, 50);
    const std::string gem = writePicture(4, 4);

    // Each object carries amount / most, at least 1, and the last one takes the remainder: 10 over
    // 4 is 2, 2, 2 and 4. A zero on either side launches nothing.
    for (const Case& each : {Case{10, 4, {2, 2, 2, 4}}, Case{3, 10, {1, 1, 1}}, Case{0, 4, {}}, Case{5, 0, {}}}) {
        std::vector<int> launched, arrived;
        flyObjectsFromTo(
            parent, gem, 0, 20, kWhite, {100, 100}, {600, 1200}, each.amount, each.most, true, true, true,
            [&](int share) { launched.push_back(share); }, [&](int share) { arrived.push_back(share); });
        // The copied references keep the sprites alive after they leave the parent, so that their
        // final state can be read below.
        const std::vector<Ref<Node>> sprites = parent->getChildren();
        EXPECT_EQ(launched, each.shares);
        advance(0.5f);
        EXPECT_TRUE(arrived.empty());

        advance(0.65f);
        EXPECT_THAT(arrived, testing::UnorderedElementsAreArray(each.shares));
        EXPECT_TRUE(parent->getChildren().empty());
        for (const Node* sprite : sprites) {
            // The target is given in the scene's coordinates and the parent stands at (50, 50),
            // hence (600 - 50, 1200 - 50).
            EXPECT_THAT(sprite->getPosition(), isAt(550, 1150));
            EXPECT_EQ(sprite->getScale(), 0);
        }
    }
}

TEST_F(UtilitiesTest, BackgroundsAndCaptionsFitTheirNode) {
    Node* box = addBox({400, 100});
    const std::string square = writePicture(10, 10);
    EXPECT_EQ(addBackground(box, square)->getBoundingBox(), (Rect{{0, 0}, {400, 100}}));
    // Fitting the width makes the square picture 400 high, centred at (100 - 400) / 2 = -150.
    // Fitting the height makes it 100 wide, starting at (400 - 100) / 2 = 150.
    EXPECT_EQ(addBackgroundW(box, square)->getBoundingBox(), (Rect{{0, -150}, {400, 400}}));
    EXPECT_EQ(addBackgroundH(box, square)->getBoundingBox(), (Rect{{150, 0}, {100, 100}}));

    EXPECT_THAT(addText(box, "text", 0.5f, -3)->getBoundingBox().centre(), isAt(200, 50));
    EXPECT_NEAR(addText(box, "text", 0.5f, 1)->getBoundingBox().minX(), 10, 0.01f);
    EXPECT_NEAR(addText(box, "text", 0.5f, 7)->getBoundingBox().maxX(), 390, 0.01f);
}

TEST_F(UtilitiesTest, AScreenShotIsSavedLaterEvenIfItsNodeHasGone) {
    Node* box = addBox({99.9f, 40});
    addBackground(box, kRed);
    std::vector<std::string> paths;
    const auto keepPath = [&](RenderTexture*, const std::string& path) { paths.push_back(path); };
    createScreenShot(box, "shot.png", keepPath);
    createScreenShot(box, "no_folder/shot.png", keepPath);
    createScreenShot(box, std::nanf(""), 1e30f, "absurd.png", keepPath);
    box->removeFromParent();
    EXPECT_TRUE(paths.empty());

    step();
    // A missing folder and an impossible size still call back, with an empty path. The width of
    // 99.9 is cut to 99, not rounded.
    EXPECT_THAT(paths, ElementsAre(pathOf("shot.png"), "", ""));
    const Image image = Image::decode(contentOf("shot.png")).value();
    EXPECT_EQ((PixelSize{image.width, image.height}), (PixelSize{99, 40}));
    EXPECT_EQ(image.at(50, 20), withAlpha(kRed));
}

} // namespace
