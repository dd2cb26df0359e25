/*
 * Shows the current quest with its progress, or a finished wave with its bonus or the wait for the
 * next one. `prepare` clears the panel, picks one of the two and lets delayed steps do the rest.
 * Those steps are actions on the panel itself under one tag, so that a rebuild can cancel them
 * together. Each path ends in `_on_complete`, and `update` looks after the wait between waves.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverQuests.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Countdown.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/Quests.h"
#include "screens/game_over/GameOverStyle.h"
#include "toolkit/core/Layout.h"
#include "toolkit/core/NodeActions.h"

#include <algorithm>
#include <utility>

using namespace engine;
using QuestPanel = ObjectUIFullScreenGameOverQuests;

namespace {

constexpr int kPendingStepTag = 45;
// A large gain is shown in at most ten jumps, so the count-up never takes longer than a fixed
// time.
constexpr int kMostCountSteps = 10;
/// The count-up starts when the panel has slid in.
constexpr float kCountDelay = 0.4f;
constexpr float kCountStepSeconds = 0.05f;

std::string iconOf(GameData::QUESTS::QUEST_TYPE type) {
    switch (type) {
    case GameData::QUESTS::SCORE: return "gameover/quests/quest_icon_score.png";
    case GameData::QUESTS::PERFECT: return "gameover/quests/quest_icon_perfect.png";
    case GameData::QUESTS::GEMS: return "gameover/quests/quest_icon_gems.png";
    case GameData::QUESTS::CHECKPOINT: return "gameover/quests/quest_icon_checkpoint.png";
    case GameData::QUESTS::METERS: return "gameover/quests/quest_icon_meters.png";
    default: return "";
    }
}

Sprite* addIcon(Node* panel, const std::string& picture, float heightShare, Color3 tint = {}) {
    const Size size = panel->getContentSize();
    return brv::addSprite(
        panel, picture,
        {.at = size.at(0.08f, 0.5f), .anchor = {0, 0.5f}, .height = heightShare * size.height, .color = tint});
}

} // namespace

void QuestPanel::prepare(float width, int progressStart) {
    setTexture("gameover/quests/quests_table.png");
    _width = width;
    fitWidth(this, width);
    scheduleUpdate();
    // The pending steps write to the label that is removed next, so they have to be stopped along
    // with it.
    stopActionByTag(kPendingStepTag);
    removeAllChildren();
    // The exchange returns the old value, so the base button is prepared on the first call only,
    // however often the panel is rebuilt.
    if (!std::exchange(_button_prepared, true))
        BRVNodeButton::prepare();

    if (GameData::getCurrentQuestWaveComplete())
        showWaveDone();
    else
        showQuest(GameData::getCurrentQuest(), progressStart);
}

void QuestPanel::showWaveDone() {
    // Waves are counted from 0 in the data and from 1 on the panel.
    addTexts(addIcon(this, "gameover/quests/quest_flag.png", 0.35f),
             format("WAVE %d\nDONE!", GameData::quests.wave_index + 1));
    if (isWaveBonusWaiting())
        addRewardButton();
    completeSoon();
}

void QuestPanel::showQuest(const Quest& quest, int progressStart) {
    addTexts(addIcon(this, iconOf(quest.type), 0.45f, colors::kPanelGreen), describeQuest(quest, '\n'));
    showProgress(progressStart, quest.target);
    fitHeight(_progress_label, 0.35f * getContentSize().height);
    // With a target of 50, going from 20 to 35 counts up, staying at 20 just shows "20 / 50", and
    // starting at 50 brings the reward button at once.
    if (quest.progress > progressStart)
        return countUp(quest, progressStart);

    if (progressStart == quest.target) {
        // The pointer is cleared as the label goes, because `update` tests it before writing.
        std::exchange(_progress_label, nullptr)->removeFromParent();
        addRewardButton();
    }
    completeSoon();
}

void QuestPanel::addTexts(const Node* icon, const std::string& description) {
    const Size size = getContentSize();
    const Rect box = icon->getBoundingBox();
    const auto addText = [&](const std::string& text, float x, Vec2 anchor) {
        return addLabel(
            this, text,
            {.at = {x, box.midY()}, .anchor = anchor, .size = 0.2f * size.height, .color = colors::kPanelGreen});
    };
    addText(description, box.maxX() + 0.04f * size.width, {0, 0.55f});
    // Anchored at its right edge, so a longer text grows to the left, away from the reward
    // button's side. The text here is a placeholder.
    _progress_label = addText("00:00:00", 0.84f * size.width, {1, 0.58f});
}

void QuestPanel::showProgress(int progress, int target) {
    _progress_label->setString(format("%d / %d", progress, target));
}

void QuestPanel::countUp(const Quest& quest, int progressStart) {
    // `showQuest` comes here only when the gain is above zero, so there is at least one step and
    // the division below is sound.
    const int gain = quest.progress - progressStart;
    const int steps = std::min(gain, kMostCountSteps);
    const auto timeOf = [](int step) { return kCountDelay + kCountStepSeconds * static_cast<float>(step); };

    // Going from 3 to 28 is a gain of 25 in 10 steps of 2: the loop shows 3, 5 and so on up to 19,
    // and the last step, at 0.85 seconds, jumps to 28.
    for (int step = 0; step < steps - 1; ++step) {
        after(timeOf(step), [this, shown = progressStart + gain / steps * step, target = quest.target] {
            showProgress(shown, target);
            playSound("sfx_quest_score_count");
        });
    }
    // Shows the exact progress, which makes up for what the whole-number division dropped. The
    // quest is captured by value, as the caller's reference may not last until then.
    after(timeOf(steps - 1), [this, quest] {
        showProgress(quest.progress, quest.target);
        if (quest.progress < quest.target)
            _on_complete();
        else
            celebrate();
    });
}

void QuestPanel::celebrate() {
    _progress_label->runAction(together({fadeOut(0.2f), scaleTo(0.4f, 0).eased(ease::sineIn)}));
    // The button starts to appear while the label is still shrinking. Its blinking waits 0.6
    // seconds, until the fade of 0.4 is over.
    after(0.2f, [this] {
        playSound("sfx_quest_score_full");
        Node* button = addRewardButton(/*blinkDelay=*/0.6f);
        button->setOpacity(0);
        button->runAction(fadeIn(0.4f));
        springIn(button);
        _on_complete();
    });
}

Node* QuestPanel::addRewardButton(float blinkDelay) {
    const Size size = getContentSize();
    const std::string picture = "gameover/quests/button_0.png";
    auto* button = brv::addButton(
        this, picture, {.at = size.at(0.9f, 0.5f), .anchor = {1, 0.5f}, .height = 0.45f * size.height, .centre = true},
        [this] { buttonPressReward(); });

    const Size inside = button->getContentSize();
    Sprite* gem = brv::addSprite(button, pictures::kGem, {.width = 0.2f * inside.width});
    Label* text = addLabel(button, "REWARD",
                           {.anchor = {0.5f, 0.64f}, .size = 0.45f * inside.height, .color = colors::kPanelGreen});
    // Both widths must be known before the pair can be centred, so this follows the making of gem
    // and text.
    brv::centerObjectsOnPositionX(inside.centre(), 0.08f * inside.height, {gem, text});

    // Picture and text get the same delay, so that they start to blink together.
    blinkPicture(button, picture, "gameover/quests/button_1.png", {.delay = blinkDelay});
    blinkColor(text, {.delay = blinkDelay});
    return button;
}

void QuestPanel::after(float seconds, Callback<> function) {
    runAction(brv::delayedCallback(seconds, std::move(function)).tagged(kPendingStepTag));
}

void QuestPanel::completeSoon() {
    // The short wait also means that the owner is called after `prepare` has returned, as it is
    // after a count-up.
    after(0.15f, [this] { _on_complete(); });
}

void QuestPanel::update(float) {
    // Only a finished wave whose bonus is no longer waiting has a countdown to show.
    if (!_progress_label || !GameData::getCurrentQuestWaveComplete() || isWaveBonusWaiting())
        return;
    // A new wave starts from no progress, at the width kept from the last `prepare`. Being a full
    // rebuild, this leads to `_on_complete` again.
    if (startNextWaveIfDue())
        prepare(_width, /*progressStart=*/0);
    else
        _progress_label->setString("NEXT WAVE IN:\n" + hoursCountdown(GameData::getTimeLeftForQuestWave()));
}

void QuestPanel::buttonPressReward() {
    playClick();
    _on_open_quests();
}
