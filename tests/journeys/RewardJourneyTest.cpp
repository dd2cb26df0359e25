/*
 * Plays through the rewards, from daily chest and quest waves to the cave's box and the mountain
 * chest, and checks that each pays once and at the right moment. Tests start from 7 gems where
 * amounts matter, so expected totals are that number plus the rewards. Waits are skipped by
 * shifting the calendar, after which the game needs a step or more to notice. The last tests take
 * parts off the cave's summit and check that the reward scene still plays.
 */
#include "app/SceneMain.h"
#include "game_state/GameUtil.h"
#include "gameplay/map/ObjectGameplayTop.h"
#include "screens/framework/TapGuard.h"
#include "screens/menu/LayerUIFullScreenCustomize.h"
#include "screens/rewards/LayerUIFullScreenGift.h"
#include "screens/rewards/LayerUIFullScreenNewItemDungeon.h"
#include "screens/rewards/LayerUIFullscreenMountainBox.h"
#include "screens/rewards/LayerUIPopupQuests.h"
#include "support/GameTest.h"
#include "support/SaveEdits.h"

using namespace engine;
using namespace test;
using namespace testing;

namespace {

using Cave = GameData::DUNGEON;
using Outcome = ScriptedAds::Outcome;

constexpr int kStartGems = 7;

class RewardJourneyTest : public GameTest {
protected:
    void launchWithGems(const SaveEdit& edit = nullptr) {
        // The gems are set first, so an edit may still overrule them.
        launchToMenu([&edit] {
            GameData::general.gems = kStartGems;
            if (edit)
                edit();
        });
    }

    /// The N of the "+N" on the screen.
    static int amountShown() {
        const Label* label =
            find<Label>(runningScene(), [](const Label& each) { return each.getString().starts_with('+'); });
        require(label != nullptr, "an amount of gems");
        return std::stoi(label->getString());
    }

    /// Returns what the chest says it held.
    int openDailyChest() {
        const int before = savedGems();
        awaitText("TREASURE CHEST");
        // Two knocks must not pay yet and four more open the chest, so the saved gems are compared
        // in between.
        knock(2);
        advance(1);
        EXPECT_EQ(savedGems(), before);
        knock(4);
        awaitPicture("button_play");
        advance(0.5f);
        EXPECT_THAT(amountShown(), AllOf(Ge(100), Le(150)));
        return amountShown();
    }

    /// From the caves popup to the opened box. Returns the saved gems from before it was opened.
    int climbCaveAndBreakBox() {
        tapPicture("button_go_to_cave");
        awaitScene();
        require(climber.climbToTop(), "the top of the cave");
        awaitPicture("tap_to_break");
        // Read after the climb, which may itself have collected gems, and before the box, so that
        // callers can tell the box's pay from the rest.
        const int gems = savedGems();
        knock(7);
        advance(1);
        return gems;
    }

    void playOnToTheMountain() {
        tapPicture("button_play");
        awaitNode<SceneMain>();
        awaitScene();
        advance(1);
    }

    static int wornCaveParts() {
        int worn = 0;
        for (const char* part : {"index_head", "index_outfit", "index_tattoo"})
            worn += GameData::items.skins.at(saved("items", part)).dungeon;
        return worn;
    }
};

TEST_F(RewardJourneyTest, TheDailyChestAndItsSecondChest) {
    launchWithGems([] { GameData::general.free_gift_stamp = GameUtil::getUnsynchedTime(); });
    tapPicture("button_gem_off");
    ASSERT_FALSE(find<LayerUIFullScreenGift>());
    // The stamp was set to the present, so the chest was not ready and the tap on button_gem_off
    // opened nothing. Five minutes later it is, once a step has let the game see the new time.
    shiftCalendar(5 * 60);
    step();

    tapPicture("button_gem_on");
    const int first = openDailyChest();
    EXPECT_EQ(savedGems(), kStartGems + first);
    EXPECT_EQ(saved("general", "free_gifts_taken"), 1);

    tapPicture("gift/reward");
    EXPECT_THAT(findAll<LayerUIFullScreenGift>(), SizeIs(1));
    const int second = openDailyChest();
    EXPECT_EQ(savedGems(), kStartGems + first + second);
    EXPECT_EQ(saved("general", "free_gifts_taken"), 2);
    EXPECT_FALSE(findPicture("gift/reward"));

    tapPicture("button_play", 3);
    EXPECT_FALSE(find<LayerUIFullScreenGift>());
    EXPECT_EQ(savedGems(), kStartGems + first + second);
    EXPECT_THAT(textsOf(), IsSupersetOf<Matcher<std::string>>({std::to_string(savedGems()), StartsWith("02:59:")}));
    EXPECT_THAT(trackedEvents(*this, "daily_chest_completed"),
                ElementsAre(Field(&TrackedEvent::param1, first), Field(&TrackedEvent::param1, second)));
}

TEST_F(RewardJourneyTest, AQuestWaveWithASkipItsBonusItsCountdownAndTheNextWave) {
    constexpr int kSkipped = 3;
    launchWithGems([] {
        GameData::quests.wave_stamp = GameUtil::getUnsynchedTime();
        auto& quests = GameData::getCurrentQuestWave().quests;
        for (auto& quest : quests)
            quest.progress = quest.target;
        // One quest is left short of its target, so its reward has to come through skip_quest and
        // a video. It pays the same 20 as a collected one: after the fifth the total is 7 + 100,
        // and the wave's bonus of 50 makes it 157.
        quests[kSkipped - 1].progress = 1;
    });
    tapPicture("button_quests");

    for (int number = 1; number <= 5; ++number) {
        ASSERT_TRUE(findText("QUEST " + std::to_string(number) + " / 5"));
        tapPicture(number == kSkipped ? "skip_quest" : "button_gems");
        EXPECT_EQ(savedGems(), kStartGems + 20 * number);
        EXPECT_THAT(trackedEvents(*this, "quest_collected").back(),
                    AllOf(Field(&TrackedEvent::param1, number), Field(&TrackedEvent::param2, 20)));
    }
    EXPECT_EQ(ads.videosShown, 1);

    ASSERT_TRUE(findText("WAVE 1 DONE!"));
    tapPicture("button_gems");
    EXPECT_EQ(savedGems(), kStartGems + 150);
    EXPECT_THAT(textsOf(), IsSupersetOf<Matcher<std::string>>({"NEXT WAVE IN:", StartsWith("01:29:")}));

    // Three seconds are left over so that the end of the countdown can be watched. At 00:00:01 the
    // index must still be 0; it turns to 1 with the next wave's first quest, and that change pays
    // nothing.
    shiftCalendar(GameData::getTimeLeftForQuestWave() - 3);
    awaitText("00:00:01");
    EXPECT_EQ(saved("quests", "wave_index"), 0);
    awaitText("GET 250 SCORE!");
    EXPECT_EQ(saved("quests", "wave_index"), 1);
    EXPECT_EQ(savedGems(), kStartGems + 150);

    pressBack();
    EXPECT_FALSE(find<LayerUIPopupQuests>());
}

TEST_F(RewardJourneyTest, ADoubleTapOnCollectDoesNotAlsoStartTheNextQuestsSkip) {
    launchWithGems([] {
        GameData::quests.wave_stamp = GameUtil::getUnsynchedTime();
        GameData::getCurrentQuestWave().quests[0].progress = GameData::getCurrentQuestWave().quests[0].target;
    });
    tapPicture("button_quests");
    const Vec2 finger = centreOf(findPicture("button_gems"));
    tap(finger);
    advance(0.15f);
    // Lands where the next quest's skip button comes up, 0.15 seconds after the first tap, and
    // must be ignored. The third tap, after kSecondTapSeconds, hits the same spot and does start a
    // video, which shows that the button is really under the finger.
    tap(finger);
    advance(0.5f);
    ASSERT_TRUE(findText("QUEST 2 / 5"));
    EXPECT_EQ(ads.videosShown, 0);

    advance(kSecondTapSeconds);
    tap(finger);
    advance(0.5f);
    EXPECT_EQ(ads.videosShown, 1);
}

TEST_F(RewardJourneyTest, AWavesBonusWaitsThroughANewSceneButTheNextWaveDoesNot) {
    launchWithGems([] {
        finishQuestWave();
        // With the stamp at 0 the countdown is long over, yet the uncollected bonus keeps the
        // finished wave in place. Collecting it gives 7 + 50.
        GameData::quests.wave_stamp = 0;
    });
    tapPicture("button_quests");
    ASSERT_TRUE(findText("WAVE 1 DONE!"));
    tapPicture("button_gems");
    EXPECT_EQ(savedGems(), kStartGems + 50);
    pressBack();

    playToGameOver();
    finishQuestWave();
    GameData::getCurrentQuestWave().reward_collected = true;
    shiftCalendar(2 * 3600);
    tapPicture("button_restart");
    EXPECT_EQ(saved("quests", "wave_index"), 2);
}

TEST_F(RewardJourneyTest, ACaveFromItsKeyTimerToTheSpecialBoxAndBack) {
    launchWithGems([] {
        GameData::dungeon.completed_count = 2;
        GameData::dungeon.key_stamp = GameUtil::getUnsynchedTime();
    });
    const int locked = GameData::getSkinDungeonLockedCount();
    tapPicture("button_dungeon");
    ASSERT_TRUE(findText("SKIP 1H"));
    tapPicture("icon_video");
    // The video takes one hour off a wait of four, which leaves just under three.
    EXPECT_THAT(textsOf(), Contains(StartsWith("02:59:")));

    shiftCalendar(GameData::getTimeLeftForDungeonKey() - 2);
    awaitText("CAVE IS OPEN");
    advance(2);
    // Two seconds after the opening the clock still reads 10:00, so the ten minutes do not run
    // while the cave is merely open and has not been entered.
    EXPECT_TRUE(findText("10:00"));
    EXPECT_EQ(saved("dungeon", "state"), Cave::OPEN);
    EXPECT_EQ(savedGems(), kStartGems);

    const int gems = climbCaveAndBreakBox();
    EXPECT_THAT(textsOf(), Contains(MatchesRegex("NEW (HEAD|OUTFIT|TATTOO)!")));
    EXPECT_EQ(GameData::getSkinDungeonLockedCount(), locked - 1);
    EXPECT_EQ(saved("dungeon", "completed_count"), 3);
    EXPECT_EQ(wornCaveParts(), 0);

    playOnToTheMountain();
    EXPECT_EQ(wornCaveParts(), 1);
    EXPECT_EQ(savedGems(), gems);
    EXPECT_EQ(saved("dungeon", "state"), Cave::CLOSED);
    tapPicture("button_dungeon");
    // Accepts 07:50 to 07:59, as the eight hours to the next opening are already running.
    EXPECT_THAT(textsOf(), IsSupersetOf<Matcher<std::string>>({"CAVE IS CLOSED", StartsWith("07:5")}));
}

TEST_F(RewardJourneyTest, TheSpecialBoxPaysGemsWhenEveryCaveSkinIsOwned) {
    launchWithGems([] {
        GameData::dungeon.key_stamp = GameUtil::getUnsynchedTime();
        unlockEveryCaveSkin();
    });
    tapPicture("button_dungeon");
    ASSERT_TRUE(findText("GO NOW"));
    tapPicture("icon_video");

    const int gems = climbCaveAndBreakBox();
    const int prize = amountShown();
    EXPECT_THAT(prize, AllOf(Ge(90), Le(120)));
    EXPECT_EQ(savedGems(), gems + prize);

    // A visit to the customize screen and the way back to the mountain must not pay the prize a
    // second time.
    tapPicture("button_customize");
    ASSERT_TRUE(find<LayerUIFullScreenCustomize>());
    pressBack();
    playOnToTheMountain();
    EXPECT_EQ(savedGems(), gems + prize);
    EXPECT_EQ(wornCaveParts(), 0);
}

TEST_F(RewardJourneyTest, TheMountainChestPaysWhenItsVideoEnds) {
    launchWithGems();
    ASSERT_TRUE(climber.climbToTop());
    awaitNode<LayerUIFullscreenMountainBox>();
    advance(2);
    const int gems = savedGems();

    ads.outcome = Outcome::Stalls;
    tapPicture("button_mountain_chest", 0.1f);
    // The second tap comes while the first video is still undecided and must not start another.
    // Ten seconds without an answer pay nothing.
    tapPicture("button_mountain_chest", 10);
    EXPECT_EQ(ads.videosShown, 1);
    EXPECT_EQ(savedGems(), gems);

    ads.finish(Outcome::Pays);
    advance(1);
    const int prize = amountShown();
    EXPECT_THAT(prize, AllOf(Ge(53), Le(65)));
    EXPECT_EQ(savedGems(), gems + prize);

    awaitText("TAP TO CONTINUE");
    step();
    EXPECT_FALSE(find<LayerUIFullscreenMountainBox>());
    EXPECT_EQ(savedGems(), gems + prize);
}

/// A part of the cave's summit, found by the tags that lead to it from the summit piece.
struct SummitPart {
    const char* name;
    // The order matters: a tag is looked up among the children of the node found by the one
    // before.
    std::vector<int> tags;
};

using Top = ObjectGameplayTop;
const SummitPart kStage{"Stage", {Top::kStageTag}};
const SummitPart kTab{"Tab", {Top::kStageTag, Top::kTabTag}};
// The beams tag appears twice because the part sits inside a node with the same tag.
const SummitPart kBeams{"Beams", {Top::kStageTag, Top::kBeamsTag, Top::kBeamsTag}};
const SummitPart kBox{"Box", {Top::kStageTag, Top::kBoxTag}};

// Gives null as soon as a step on the way is missing, so a part also counts as gone when its
// parent was removed.
Node* partOf(Node* summit, const SummitPart& part) {
    Node* node = summit;
    for (auto tag = part.tags.begin(); node && tag != part.tags.end(); ++tag)
        node = node->getChildByTag(*tag);
    return node;
}

class DamagedCaveTopTest : public GameTest, public WithParamInterface<SummitPart> {};

TEST_P(DamagedCaveTopTest, WhatIsLeftStillPlays) {
    launchToMenu(startCave);
    enterCave();
    require(climber.climbToTop(), "the top of the cave");
    auto* summit = find<ObjectGameplayTop>();
    ASSERT_TRUE(summit);
    // Removing the stage takes the tab, the beams and the box with it. The box is therefore looked
    // up after the removal: it is left in the Tab and Beams cases and gone in the Stage and Box
    // cases.
    partOf(summit, GetParam())->removeFromParent();
    const bool boxStays = partOf(summit, kBox) != nullptr;

    awaitNode<LayerUIFullScreenNewItemDungeon>();
    advance(2);
    for (const SummitPart& part : {kTab, kBeams, kBox})
        EXPECT_FALSE(partOf(summit, part)) << part.name << " is still on the summit";
    EXPECT_EQ(findPicture("tap_to_break") != nullptr, boxStays);
}

// The part's name becomes part of the test's name, for which GoogleTest wants letters and digits
// and no duplicates.
INSTANTIATE_TEST_SUITE_P(Without, DamagedCaveTopTest, Values(kStage, kTab, kBeams, kBox),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace
