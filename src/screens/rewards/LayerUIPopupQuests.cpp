/*
 * Shows the current quest or, once its wave is complete, the wave's bonus or the countdown to the
 * next wave. A press on a collect button changes the saved quests first and then reports the gems
 * to the owner. A skipped quest takes the same path as one that was reached, with the video in
 * front. Only the countdown page needs `update`, which reports to the owner when a new wave has
 * begun.
 */
#include "screens/rewards/LayerUIPopupQuests.h"

#include "engine/core/Log.h"
#include "game_state/ADManager.h"
#include "game_state/GameData.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Countdown.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Quests.h"
#include "screens/framework/TapGuard.h"

#include <utility>

using namespace engine;

namespace {

constexpr int kQuestsPerWave = 5;
constexpr int kWaveBonusGems = 50;
/// The waves that a new game starts with. The analytics number the quests from the last of them.
constexpr int kBuiltInWaves = 3;

constexpr float kTitleLevel = 0.8f;
constexpr float kTitleSize = 0.12f;
constexpr float kLineSize = 0.08f;
constexpr Color3 kGrey{100, 100, 100};
// Lifts texts and buttons over the turning beams, which are added without a z of their own.
constexpr int kOverBeamsZ = 10;

} // namespace

void LayerUIPopupQuests::prepare() {
    // The wave is checked before the quest, because a finished wave has its own page whatever its
    // last quest says.
    const bool waveDone = GameData::getCurrentQuestWaveComplete();
    _popup_file = waveDone || GameData::getCurrentQuestComplete() ? "ui/quests/quest_popup_completed.png"
                                                                  : "ui/quests/quest_popup_in_progress.png";
    LayerUIPopup::prepare();
    if (waveDone)
        showWaveDone();
    else
        showQuest();
}

// Relies on `_countdown`, so it must not be scheduled before `showWaveDone` has added that line.
void LayerUIPopupQuests::update(float /*seconds*/) {
    // The quest panel of a game over under this popup may have started the wave first.
    startNextWaveIfDue();
    if (GameData::getCurrentQuestWaveComplete())
        return _countdown->setString(hoursCountdown(GameData::getTimeLeftForQuestWave()));
    unscheduleUpdate();
    // No gems were earned: the zero tells the owner through the same callback that the wave has
    // changed.
    _on_gain_gems(0, {});
}

void LayerUIPopupQuests::buttonPressCompleteQuest() {
    // Guards both collect buttons and the end of a skip video, so that one popup pays once.
    if (std::exchange(_collected, true))
        return;
    ADManager::getInstance().showInterstitial(placements::kQuestCompleted);
    playSound("sfx_quest_collect");

    auto& wave = GameData::getCurrentQuestWave();
    auto& quest = GameData::getCurrentQuest();
    // Number and reward are read before the index moves on. `quest` still refers to the collected
    // quest afterwards, but `getCurrentQuest` may not.
    const int number = wave.quest_index + 1;
    const int reward = quest.reward;
    // A skipped quest arrives here short of its target, so its progress is filled up.
    quest.progress = quest.target;
    quest.completed = true;
    // The index stays on the last quest of the wave instead of running past the end: of five
    // quests, index 4 gives number 5, which is not less than 5.
    if (number < std::ssize(wave.quests))
        ++wave.quest_index;
    GameData::save();

    _on_gain_gems(reward, worldPositionOf(_popup));
    // Numbers the quests on across the waves: quest 2 of wave 4 is 5 * (4 - 3) + 2 = 7.
    Orvix::trackEvent("quest_collected", kQuestsPerWave * (GameData::getNumberOfWave() - kBuiltInWaves) + number,
                      reward);
}

void LayerUIPopupQuests::buttonPressCompleteWave() {
    if (std::exchange(_collected, true))
        return;
    playSound("sfx_quest_wave_collect");
    // Marked and saved before anything is paid, and before the next wave may take this one's
    // place.
    GameData::getCurrentQuestWave().reward_collected = true;
    GameData::save();
    startNextWaveIfDue();
    _on_gain_gems(kWaveBonusGems, worldPositionOf(_popup));
}

void LayerUIPopupQuests::buttonPressSkip() {
    Orvix::trackEvent("quest_skip_click");
    playClick();
    // The quest is completed, with its full reward, when the video has been earned. Until then
    // nothing is changed.
    showRewardedVideo(this, placements::kQuestSkip, [this] { buttonPressCompleteQuest(); });
}

void LayerUIPopupQuests::takeNoSecondTap() {
    // The countdown page adds no button, so there may be nothing to guard.
    if (_button)
        ignoreSecondTap(_button);
}

void LayerUIPopupQuests::showQuest() {
    const auto& quest = GameData::getCurrentQuest();
    const bool reached = GameData::getCurrentQuestComplete();

    addLine(format("QUEST %d / %d", GameData::getCurrentQuestWave().quest_index + 1, kQuestsPerWave), kTitleLevel,
            kTitleSize, colors::kDarkGreen);
    addLine(describeQuest(quest), 0.58f, kLineSize, colors::kDarkGreen);
    // Progress can go beyond the target, so it is capped for display: 12 of 10 reads "10 / 10".
    addLine(format("PROGRESS: %d / %d", std::min(quest.progress, quest.target), quest.target), 0.48f, kLineSize,
            reached ? colors::kBlue : kGrey);
    if (reached)
        addCollectButton(quest.reward, [this] { buttonPressCompleteQuest(); });
    else
        addSkipButton();
}

void LayerUIPopupQuests::showWaveDone() {
    addLine(format("WAVE %d DONE!", GameData::quests.wave_index + 1), kTitleLevel, kTitleSize, colors::kDarkGreen);
    addLine("WELL DONE!", 0.53f, kTitleSize, colors::kBlue);

    // Returns before the countdown is added and `update` is scheduled, so the bonus page stays
    // until its button is pressed.
    if (isWaveBonusWaiting())
        return addCollectButton(kWaveBonusGems, [this] { buttonPressCompleteWave(); });
    addLine("NEXT WAVE IN:", 0.38f, kLineSize, colors::kDarkGreen);
    // A placeholder that the first `update` overwrites with the real time.
    _countdown = addLine(hoursCountdown(0), 0.28f, kLineSize, colors::kDarkGreen);
    scheduleUpdate();
}

Label* LayerUIPopupQuests::addLine(const std::string& text, float level, float size, Color3 color) {
    const Size panel = _popup->getContentSize();
    return addLabel(_popup, text,
                    {.at = panel.at(0.5f, level), .size = size * panel.height, .color = color, .z = kOverBeamsZ});
}

void LayerUIPopupQuests::addCollectButton(int gems, Callback<> release) {
    const Size panel = _popup->getContentSize();
    const Vec2 at = panel.at(0.5f, 0.32f);
    spin(brv::addSprite(_popup, "ui/quests/quest_beams.png", {.at = at, .height = 0.5f * panel.height}), 8);

    _button = brv::addButton(_popup, "ui/buttons/button_gems.png",
                             {.at = at, .width = 0.38f * panel.width, .z = kOverBeamsZ}, std::move(release));
    const Size size = _button->getContentSize();
    addLabel(_button, format("+%d", gems),
             {.at = size.at(0.65f, 0.48f), .size = 0.56f * size.height, .color = colors::kDarkGreen});
}

void LayerUIPopupQuests::addSkipButton() {
    constexpr const char* kPicture = "ui/quests/skip_quest_frame1.png";
    // Asked once, while the button is built: without a video it gets the still picture and takes
    // no touches.
    const bool available = isVideoAvailable(placements::kQuestSkip);
    const Size panel = _popup->getContentSize();
    _button = brv::addButton(_popup, available ? kPicture : "ui/quests/skip_quest_frame3.png",
                             {.at = panel.at(0.5f, 0.33f), .width = 0.6f * panel.width, .z = kOverBeamsZ},
                             [this] { buttonPressSkip(); });
    _button->setTouchEnabled(available);
    if (available)
        blinkPicture(_button, kPicture, "ui/quests/skip_quest_frame2.png");
}
