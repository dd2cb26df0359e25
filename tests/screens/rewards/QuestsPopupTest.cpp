/*
 * Tests the quests popup: collecting a reached quest, collecting the bonus of a finished wave and
 * skipping a quest by video. Quests are set up in GameData before the popup is shown, and payments
 * are noted by the callback.
 */
#include "screens/rewards/LayerUIPopupQuests.h"
#include "screens/rewards/RewardScreenTest.h"
#include "support/SaveEdits.h"

using namespace engine;
using namespace test;
using namespace testing;

namespace {

class QuestsPopupTest : public RewardScreenTest {
protected:
    void show() {
        popup = scene()->add<LayerUIPopupQuests>();
        popup->prepare();
        popup->setOnGainGems(noteGains());
        advance(0.4f);
    }

    LayerUIPopupQuests* popup = nullptr;
};

TEST_F(QuestsPopupTest, AReachedQuestIsCollectedOnceHoweverFastTheTaps) {
    auto& quest = GameData::getCurrentQuest();
    // Already at its target, so the popup opens with the reward ready to collect.
    quest = {.reward = 25, .progress = 7, .target = 7, .type = GameData::QUESTS::GEMS};
    show();
    EXPECT_THAT(textsOf(), UnorderedElementsAre("QUEST 1 / 5", "GRAB 7 GEMS!", "PROGRESS: 7 / 7", "+25"));

    tapPicture("button_gems", 3);
    EXPECT_THAT(gains, ElementsAre(25));
    // Three quick taps move on by one quest, not by three.
    EXPECT_EQ(GameData::getCurrentQuestWave().quest_index, 1);
}

TEST_F(QuestsPopupTest, ALateBonusIsPaidOnceAndStartsTheNextWave) {
    finishQuestWave();
    shiftCalendar(2 * 3600);
    show();
    // Time alone doesn't start the next wave while the bonus waits; collecting it does.
    ASSERT_EQ(GameData::quests.wave_index, 0);

    tapPicture("button_gems", 3);
    advance(1);
    GameData::load();
    EXPECT_THAT(gains, ElementsAre(50));
    EXPECT_EQ(GameData::quests.wave_index, 1);
    EXPECT_FALSE(GameData::getCurrentQuestWave().reward_collected);
}

TEST_F(QuestsPopupTest, AMissingUnfinishedOrLateVideoSkipsNothing) {
    const GameData::QUESTS before = GameData::quests;
    kit.videoAvailable = false;
    show();
    tapPicture("skip_quest_frame3");
    // Removed so that the popup shown next is the only one in the scene.
    popup->destroy();
    EXPECT_EQ(kit.videosShown, 0);

    kit.videoAvailable = true;
    show();
    for (const Outcome outcome : {Outcome::ClosedEarly, Outcome::Stalls}) {
        kit.outcome = outcome;
        tapPicture("skip_quest");
        advance(1);
    }
    payAfterRemoving(popup);
    EXPECT_EQ(kit.videosShown, 2);
    EXPECT_THAT(gains, IsEmpty());
    // Neither the tap without a video, the one closed early nor the late payment may change any
    // quest.
    EXPECT_EQ(GameData::quests, before);
}

} // namespace
