/*
 * Checks small helpers shared by the screens: blinking, sparkles, sharing a picture and the
 * wording of quests. The first three run in a scene under simulated time, while the quest texts
 * are worked out from the quest alone and need no scene.
 */
#include "engine/core/Files.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Quests.h"
#include "screens/framework/Sharing.h"
#include "screens/framework/Sparkles.h"
#include "support/ScreenTest.h"

#include <filesystem>

using namespace engine;
using namespace test;

namespace {

constexpr const char* kRest = "ui/buttons/button_quests_0.png";
constexpr const char* kLit = "ui/buttons/button_quests_1.png";

using VocabularyTest = ScreenTest;

TEST_F(VocabularyTest, ABlinkKeepsItsBeatAndReplacesTheOneBefore) {
    auto* sprite = scene()->add<Sprite>(0, kRest);
    blinkPicture(sprite, kRest, kLit, {.beat = 0.1f});
    // Takes the place of the blink with the 0.1 s beat. The readings below fall at 0.8, 1.2, 1.6
    // and 2.0 s and have to alternate, starting with the picture at rest.
    blinkPicture(sprite, kRest, kLit, {.delay = 0.6f});

    advance(0.4f);
    for (const char* picture : {kRest, kLit, kRest, kLit}) {
        advance(0.4f);
        EXPECT_EQ(pictureOf(sprite), picture);
    }
    stopBlinking(sprite, kRest);
    advance(0.8f);
    EXPECT_EQ(pictureOf(sprite), kRest);
}

TEST_F(VocabularyTest, SparklesDoNotPileUpWhenAPanelIsRebuilt) {
    for (int i = 0; i < 5; ++i)
        sparkle(scene(), {.to = {100, 100}, .size = 50});
    advance(10);
    EXPECT_THAT(findPictures("ui_star").size(), testing::AllOf(testing::Ge(4u), testing::Le(8u)));
}

TEST_F(VocabularyTest, APictureThatCannotBeWrittenIsRemovedButNotShared) {
    // A directory occupying the picture's path makes the write fail.
    std::filesystem::create_directory(files::writablePath() + "share.png");
    bool done = false;
    sharePicture(scene()->add<Sprite>(0, kRest), "Look!", [&] { done = true; });
    advance(0.1f);

    // The callback runs after a failure too, so a caller waiting for it is not left hanging.
    EXPECT_TRUE(done);
    EXPECT_FALSE(findPicture(kRest));
    EXPECT_TRUE(activity.shares.empty());
}

TEST(QuestTextTest, CountsAndBreaksTheLine) {
    using Quests = GameData::QUESTS;
    EXPECT_EQ(describeQuest({.target = 1, .type = Quests::PERFECT}), "1 PERFECT GRAB!");
    EXPECT_EQ(describeQuest({.target = 2, .type = Quests::CHECKPOINT}, '\n'), "PASS 2\nCHECKPOINTS!");
    // Metres keep their plural even for 1, unlike the grab above.
    EXPECT_EQ(describeQuest({.target = 1, .type = Quests::METERS}), "CLIMB 1 METERS!");
    EXPECT_EQ(describeQuest({.target = 0, .type = Quests::GEMS}), "");
    EXPECT_EQ(describeQuest({.target = 5, .type = Quests::UNKNOWN}), "");
}

} // namespace
