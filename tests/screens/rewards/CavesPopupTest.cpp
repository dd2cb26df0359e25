/*
 * Tests the caves popup: the wait for the key, the video that shortens it, and the start and end
 * of a cave. The fixture works directly on the cave in GameData, setting its state and time stamps
 * before the popup is shown. Where saving matters, a test loads the game again before looking.
 */
#include "engine/core/Files.h"
#include "game_state/ConfigManager.h"
#include "gameplay/map/MapFile.h"
#include "screens/rewards/LayerUIPopupDungeons.h"
#include "screens/rewards/RewardScreenTest.h"

using namespace engine;
using namespace test;
using namespace testing;

namespace {

using Cave = GameData::DUNGEON;

constexpr int kHour = 3600;

class CavesPopupTest : public RewardScreenTest {
protected:
    /// After two caves the key takes four hours.
    CavesPopupTest() {
        cave.completed_count = 2;
        cave.key_stamp = GameUtil::getUnsynchedTime();
    }

    void show() {
        // Clears the scene first, because some tests show the popup several times and would
        // otherwise find texts and buttons of the earlier one.
        scene()->removeAllChildren();
        popup = scene()->add<LayerUIPopupDungeons>();
        popup->prepare();
        popup->setOnChange([this] { ++changes; });
        advance(0.4f);
    }

    // A reference to the live game data, so it also shows what a later load brings in.
    Cave& cave = GameData::dungeon;
    LayerUIPopupDungeons* popup = nullptr;
    int changes = 0;
};

TEST_F(CavesPopupTest, TheSkipButtonSaysWhatTheVideoIsWorth) {
    const struct {
        int skipMinutes;
        int secondsLeft;
        const char* caption;
    } cases[] = {
        {45, 4 * kHour, "SKIP 45MIN"},
        {90, 4 * kHour, "SKIP 1H 30MIN"},
        {60, kHour + 1, "SKIP 1H"},
        {60, kHour, "GO NOW"},
    };
    for (const auto& each : cases) {
        ConfigManager::getInstance().getCaveSkipAmount() = each.skipMinutes;
        // Places the stamp so that the wanted time remains. For 3601 seconds it lies 10799 seconds
        // back, and 14400 - 10799 = 3601: one second more than a skip of 60 minutes covers, so the
        // caption still offers a skip. At 3600 the video covers the whole wait.
        cave.key_stamp = GameUtil::getUnsynchedTime() - 4 * kHour + each.secondsLeft;
        show();
        EXPECT_THAT(textsOf(), Contains(each.caption));
    }
}

TEST_F(CavesPopupTest, ASkipCountsOnceAndLeavesOneSetOfChildrenAndOneKeyListener) {
    show();
    const int stamp = cave.key_stamp;
    // Counted so that a popup which rebuilds itself after the skip without removing its old
    // children is noticed.
    const int nodes = Node::liveCount();
    kit.outcome = Outcome::Stalls;
    tapPicture("icon_video", 2);
    kit.finish(Outcome::Pays);
    kit.finish(Outcome::Pays);
    advance(1);

    GameData::load();
    EXPECT_EQ(cave.key_stamp, stamp - kHour);
    // Four hours less the skipped one leave three, and the second that has passed since brings the
    // clock just below that.
    EXPECT_THAT(textsOf(), Contains(StartsWith("02:59:5")));
    EXPECT_EQ(Node::liveCount(), nodes);

    int backs = 0;
    popup->setOnBack([&] { ++backs; });
    // So that a second listener would hear the key too.
    popup->setKeyboardSwallowEnabled(false);
    pressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(CavesPopupTest, ASkipOfAnyLengthEndsTheWait) {
    // In seconds this is 2,400,000,000, more than a 32-bit int holds (2,147,483,647), yet the wait
    // must simply end.
    ConfigManager::getInstance().getCaveSkipAmount() = 40'000'000;
    show();
    tapPicture("icon_video");
    step();
    EXPECT_EQ(GameData::getTimeLeftForDungeonKey(), 0);
}

TEST_F(CavesPopupTest, AnUnfinishedOrLateVideoSkipsNothing) {
    show();
    // A copy, unlike the member, so it keeps the old values for the comparison.
    const Cave before = cave;
    for (const Outcome outcome : {Outcome::ClosedEarly, Outcome::Stalls}) {
        kit.outcome = outcome;
        tapPicture("icon_video");
        advance(1);
    }
    // The stalled video from the last round is still running and pays only after the popup is
    // gone.
    payAfterRemoving(popup);
    EXPECT_EQ(kit.videosShown, 2);
    EXPECT_EQ(cave, before);
}

TEST_F(CavesPopupTest, AStartedCaveClosesWhenItsTimeRunsOut) {
    cave.state = Cave::STARTED;
    cave.dungeon_stamp = cave.key_stamp;
    // Uses up 590 of the cave's 600 seconds, which leaves the ten that the popup shows.
    shiftCalendar(590);
    show();
    EXPECT_THAT(textsOf(), Contains("00:10"));

    advance(12);
    GameData::load();
    EXPECT_EQ(cave.state, Cave::CLOSED);
    EXPECT_EQ(changes, 1);
}

TEST_F(CavesPopupTest, OnlyAnOpenCaveStartsAfresh) {
    const std::string map = files::writablePath() + MapFile::ofCave().name();
    ASSERT_TRUE(files::write(map, "a wall"));
    kit.videoAvailable = false;
    cave.dungeon_stamp = cave.key_stamp;
    // Moves both stamps into the past, so that a fresh start can be told from an untouched cave:
    // its full 600 seconds and the full four hours for the key are back only if both were renewed.
    shiftCalendar(100);

    for (const Cave::DUNGEON_STATE state : {Cave::CLOSED, Cave::STARTED}) {
        cave.state = state;
        const Cave before = cave;
        show();
        tapPicture("button_go_to_cave");
        EXPECT_EQ(cave, before);
        EXPECT_TRUE(files::exists(map));
    }

    cave.state = Cave::OPEN;
    show();
    tapPicture("button_go_to_cave");
    GameData::load();
    // Starting afresh also removes the map left from the cave before.
    EXPECT_FALSE(files::exists(map));
    EXPECT_EQ(cave.state, Cave::STARTED);
    EXPECT_EQ(cave.height, 70);
    EXPECT_THAT(cave.skin, AllOf(Ge(100), Le(102)));
    EXPECT_EQ(GameData::getTimeLeftForDungeon(), 600);
    EXPECT_EQ(GameData::getTimeLeftForDungeonKey(), 4 * kHour);
}

} // namespace
