/*
 * Breaks open the parcel and the special cave box and follows what they give: a part to wear, or
 * gems. Both screens are driven through their common base class by taps on the whole scene, then
 * left by the share, customize and play buttons. Results are read from GameData, from the noted
 * gains and from the shared text.
 */
#include "gameplay/objects/LoopingSkeletons.h"
#include "screens/framework/Skins.h"
#include "screens/rewards/LayerUIFullScreenNewItem.h"
#include "screens/rewards/LayerUIFullScreenNewItemDungeon.h"
#include "screens/rewards/RewardScreenTest.h"
#include "support/SaveEdits.h"

using namespace engine;
using namespace test;
using namespace testing;

namespace {

class BoxBreakingTest : public RewardScreenTest {
protected:
    void showParcel() {
        screen = scene()->add<LayerUIFullScreenNewItem>();
        screen->prepare();
    }

    // Builds the cave screen in the steps it takes from its owner: the gem callback is set before
    // prepare, and the idle box skeleton is handed over last.
    void showSpecialBox() {
        GameData::dungeon.skin = 100;
        auto* cave = scene()->add<LayerUIFullScreenNewItemDungeon>();
        cave->prepareScreen();
        cave->setOnGainGems(noteGains());
        cave->prepare();
        cave->prepareAnimation(addLoopingSkeleton(cave, "dungeon_box", "02_idle", centreOf(cave), 500));
        screen = cave;
    }

    // Waits for the box to arrive, taps more often than the five hits the parcel needs, and leaves
    // time for the contents to appear.
    void breakBox() {
        advance(1.3f);
        tapScreen(9);
        advance(1.2f);
    }

    std::string share() {
        tapPicture("button_share");
        // Sharing takes a while, so this waits with a limit; if nothing is shared, the empty text
        // fails the caller's match.
        return waitUntil([this] { return !activity.shares.empty(); }, 10) ? activity.shares.back().text : "";
    }

    // A new game wears index 0 in all three slots, so another index in one of them means that a
    // part was put on.
    static bool wearsANewPart() {
        const auto& items = GameData::items;
        return items.index_head != 0 || items.index_outfit != 0 || items.index_tattoo != 0;
    }

    BoxBreakingScreen* screen = nullptr;
};

TEST_F(BoxBreakingTest, TakesFiveTapsOnceTheBoxHasArrived) {
    showParcel();
    screen->setOnBack([] { ADD_FAILURE() << "the back key left the screen"; });
    const auto* parcel = find<SkeletonNode>();
    advance(1.2f);
    // These taps come too early and must not count: the first hit below still has to play the
    // first animation.
    tapScreen(5);
    advance(0.1f);

    for (const char* hit : {"03_hit1", "03_hit2", "03_hit3", "03_hit4", "03_hit5"}) {
        // Checked before each of the five taps, so the item may not appear ahead of the fifth.
        EXPECT_FALSE(findPicture("customize/cell"));
        tapScreen(1);
        EXPECT_EQ(parcel->getAnimationName(), hit);
    }
    // Further taps and the back key must neither restart the last hit, nor add a second item, nor
    // leave the screen.
    tapScreen(3);
    pressBack();
    advance(1);
    EXPECT_EQ(parcel->getAnimationName(), "03_hit5");
    EXPECT_THAT(findPictures("customize/cell"), SizeIs(1));
    EXPECT_FALSE(findPicture("tap_to_break"));
}

TEST_F(BoxBreakingTest, PlayPutsOnThePartThatTheParcelShowedAndSaves) {
    showParcel();
    breakBox();
    const std::string shown = pictureOf(findPicture("customize/skins/"));
    tapPicture("button_customize");
    // Customize alone doesn't put the part on; play does.
    EXPECT_FALSE(wearsANewPart());

    tapPicture("button_play");
    // Loading replaces what is in memory, so the checks below see only what play has saved.
    GameData::load();
    const auto& items = GameData::items;
    EXPECT_TRUE(wearsANewPart());
    EXPECT_THAT(shown, AnyOf(EndsWith(skins::icon("head", items.skins[items.index_head].name)),
                             EndsWith(skins::icon("outfit", items.skins[items.index_outfit].name)),
                             EndsWith(skins::icon("tattoo", items.skins[items.index_tattoo].name))));
}

TEST_F(BoxBreakingTest, AfterCustomizeTheSpecialBoxLeavesThePlayersChoiceAlone) {
    const int locked = GameData::getSkinDungeonLockedCount();
    showSpecialBox();
    breakBox();
    EXPECT_THAT(share(), MatchesRegex("Check out this amazing new (head|outfit|tattoo)! #VANTORRA"));
    tapPicture("button_customize");
    tapPicture("button_play");

    // The box has unlocked one skin, although the player, having gone to customize first, keeps
    // wearing the old parts.
    EXPECT_EQ(GameData::getSkinDungeonLockedCount(), locked - 1);
    EXPECT_FALSE(wearsANewPart());
    EXPECT_THAT(gains, IsEmpty());
}

TEST_F(BoxBreakingTest, ABoxOfGemsPaysOnceAndIsSharedAsGems) {
    // With no cave skin left to unlock, the box has only gems to give.
    unlockEveryCaveSkin();
    showSpecialBox();
    breakBox();
    const std::string shared = share();
    tapPicture("button_play");

    ASSERT_THAT(gains, ElementsAre(AllOf(Ge(90), Le(120))));
    // The amount is random, so the one that was paid is compared with the amounts shown and
    // shared.
    const std::string amount = std::to_string(gains[0]);
    EXPECT_THAT(textsOf(), ElementsAre("+" + amount + " GEMS!"));
    EXPECT_THAT(shared, HasSubstr(amount + " gems"));
    EXPECT_FALSE(wearsANewPart());
}

} // namespace
