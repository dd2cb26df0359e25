/*
 * Exercises the progress list and its share button on a save filled in by hand. A test sets up
 * GameData first and opens the screen after, then compares list rows as text or taps share and
 * reads back the picture file that the activity was given.
 */
#include "engine/core/Files.h"
#include "screens/menu/LayerUIFullScreenProgress.h"
#include "support/ScreenTest.h"
#include "toolkit/widgets/BRVContainerScrollCollection.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

class ProgressTest : public ScreenTest {
protected:
    static void reachMountain(int index) {
        GameData::mountains = {.mountain_index = index};
        // Makes one mountain more than the current one: index 3 gives five, A to E, with heights
        // 100 to 104. Skins repeat after ten.
        for (int i = 0; i <= index + 1; ++i)
            GameData::mountains.configurations.push_back({.height = 100 + i, .skin = i % 10, .name = {char('A' + i)}});
    }

    static brv::BRVContainerScrollCollection* list() { return find<brv::BRVContainerScrollCollection>(); }
    static std::vector<std::string> row(std::size_t index) { return textsOf(list()->getElement(index)); }

    std::string shareAndRead() {
        tapPicture("button_share");
        // The share arrives only after some frames, so time must pass before it is read. A file
        // that can't be read gives an empty string, which the caller has to rule out.
        advance(0.1f);
        return files::read(activity.shares.at(activity.shares.size() - 1).path).value_or("");
    }
};

TEST_F(ProgressTest, ListsTheRecordsThenTheMountainsFromTheNewest) {
    GameData::general.score_high = 77;
    reachMountain(3);
    const auto saved = GameData::mountains;
    open<LayerUIFullScreenProgress>(12.9f);

    EXPECT_THAT(row(1), ElementsAre("HIGHSCORE", "77"));
    // The finished mountains A, B and C add 100 + 101 + 102 = 303; the 12.9 given on opening makes
    // 315.9, shown without its fraction.
    EXPECT_THAT(row(2), ElementsAre("METERS CLIMBED", "315"));
    EXPECT_THAT(row(3), ElementsAre("MOUNTAINS CLIMBED", "3"));
    EXPECT_THAT(row(5), ElementsAre("MNT. D", "IN PROGRESS", "MNT. C", "102 M", "MNT. B", "101 M"));
    EXPECT_THAT(row(6), ElementsAre("MNT. A", "100 M"));
    EXPECT_EQ(list()->getElementCount(), 8u);
    EXPECT_EQ(GameData::mountains, saved);
}

TEST_F(ProgressTest, TheSharedPictureIsTheSameHoweverFarTheListWasScrolled) {
    reachMountain(20);
    auto* screen = open<LayerUIFullScreenProgress>(0.f);
    const auto texts = textsOf();
    const std::string fromTheTop = shareAndRead();
    EXPECT_FALSE(fromTheTop.empty());

    list()->scrollToElement(0.9f, true, 4);
    step();
    // Proves that the list really moved; otherwise the comparison of the two pictures would mean
    // nothing.
    ASSERT_FALSE(findText("HIGHSCORE"));
    EXPECT_TRUE(shareAndRead() == fromTheTop);

    EXPECT_EQ(textsOf(), texts);
    EXPECT_THAT(screen->getPosition(), isAt(360, 640));
}

TEST_F(ProgressTest, AScreenshotThatArrivesAfterClosingTouchesNothing) {
    auto* screen = open<LayerUIFullScreenProgress>(0.f);
    tapPicture("button_share");
    screen->destroy();
    // The screen is destroyed before the frames in which the screenshot would arrive.
    advance(0.1f);
    EXPECT_TRUE(activity.shares.empty());
}

} // namespace
