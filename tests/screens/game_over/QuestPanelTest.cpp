/*
 * Tests the quest panel by itself, outside a game-over screen. A test writes the current quest
 * into the save, prepares the panel with the progress from before the run, and then follows its
 * texts frame by frame. The panel counts up to the present progress, reports completion, and ends
 * in a reward button if the target is reached.
 */
#include "GameOverTest.h"
#include "screens/game_over/ObjectUIFullScreenGameOverQuests.h"

using namespace test;
using testing::ElementsAre;

namespace {

class QuestPanelTest : public GameOverTest {
protected:
    void show(int start, int progress, int target) {
        GameData::getCurrentQuest() = {.progress = progress, .target = target, .type = GameData::QUESTS::GEMS};
        panel->setPosition(360, 640);
        panel->prepare(600, start);
        // The callbacks are set after prepare(), so a completion reported during prepare() itself
        // would not be counted.
        panel->setOnComplete([this] { ++completions; });
        panel->setOnOpenQuests([this] { requests.emplace_back("quests"); });
    }

    /// Every reading of the progress until the panel is through.
    std::vector<std::string> watchCount() {
        std::vector<std::string> readings;
        // Remembers the completions so far, so that a second call on the same panel waits for a
        // new one.
        EXPECT_TRUE(advanceUntil([&, before = completions] {
            // The description comes first among the texts and the progress second; at() throws if
            // there is no progress text.
            const std::string reading = textsOf(panel).at(1);
            if (readings.empty() || readings.back() != reading)
                readings.push_back(reading);
            return completions > before;
        }));
        return readings;
    }

    ObjectUIFullScreenGameOverQuests* panel = scene()->add<ObjectUIFullScreenGameOverQuests>();
    int completions = 0;
};

TEST_F(QuestPanelTest, CountsUpWhatTheRunAddedInTenStepsAtMost) {
    show(3, 3, 10);
    EXPECT_THAT(watchCount(), ElementsAre("3 / 10"));
    show(3, 6, 10);
    EXPECT_THAT(watchCount(), ElementsAre("3 / 10", "4 / 10", "6 / 10"));
    show(0, 25, 40);
    // The number of readings equals the gain, ten at most, and the last one goes straight to the
    // end. A gain of 25 moves in steps of 2, reaches 16 at the ninth reading and jumps to 25 at
    // the tenth. The gain of 3 above reads 3, 4, 6 in the same way.
    EXPECT_THAT(watchCount(), ElementsAre("0 / 40", "2 / 40", "4 / 40", "6 / 40", "8 / 40", "10 / 40", "12 / 40",
                                          "14 / 40", "16 / 40", "25 / 40"));
    EXPECT_FALSE(findText("REWARD"));
}

TEST_F(QuestPanelTest, AQuestReachedInTheRunEndsInARewardButton) {
    show(8, 10, 10);
    // The target is reached in the save already, but the button has to wait for the count.
    EXPECT_FALSE(findText("REWARD"));
    EXPECT_THAT(watchCount(), ElementsAre("8 / 10", "10 / 10"));
    advance(1);
    tap(findText("REWARD"));
    EXPECT_THAT(requests, ElementsAre("quests"));
    EXPECT_EQ(completions, 1);
}

TEST_F(QuestPanelTest, TheRewardButtonShrinksAboutItsMiddleWhilePressed) {
    show(10, 10, 10);
    advance(1);
    const engine::Node* button = findText("REWARD")->getParent();
    const float restScale = button->getScale();
    const engine::Vec2 middle = centreOf(button);

    touchDown(middle);
    advance(0.2f);
    EXPECT_LT(button->getScale(), restScale);
    // Scaling about a corner would move the centre, so only a tiny tolerance is allowed.
    EXPECT_THAT(centreOf(button), IsNear(middle, 0.01f));
    touchUp(middle);
}

TEST_F(QuestPanelTest, ARebuildCancelsTheCountUp) {
    show(0, 40, 40);
    advance(0.5f);
    show(10, 10, 10);
    advance(2);
    EXPECT_THAT(textsOf(panel), ElementsAre("GRAB 10\nGEMS!", "REWARD"));
    // The count from 0 to 40 was cut off after half a second and must not report a completion of
    // its own.
    EXPECT_EQ(completions, 1);
}

TEST_F(QuestPanelTest, ADoneWaveWaitsForItsBonusAndThenForTheNextWave) {
    finishQuestWave();
    // Prepared directly, because show() would overwrite the current quest and with it the finished
    // wave.
    panel->prepare(600, 0);
    EXPECT_TRUE(findText("WAVE 1\nDONE!"));
    EXPECT_TRUE(findText("REWARD"));

    GameData::getCurrentQuestWave().reward_collected = true;
    panel->prepare(600, 0);
    step();
    EXPECT_THAT(textsOf(panel), ElementsAre("WAVE 1\nDONE!", "NEXT WAVE IN:\n01:30:00"));

    // 90 minutes use up the countdown of 01:30:00, and the next frame has to move on to the
    // following wave and save it.
    shiftCalendar(90 * 60);
    step();
    EXPECT_FALSE(findText("WAVE 1\nDONE!"));
    GameData::load();
    EXPECT_EQ(GameData::quests.wave_index, 1);
}

} // namespace
