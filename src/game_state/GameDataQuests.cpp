/*
 * Builds quest waves and keeps one of them current. getCurrentQuestWave replaces a wave that is
 * missing or used up, and the calls for the current quest and for completion go through it, so
 * even a question may change the state or append to the list. Nothing here saves; that is left to
 * the caller.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game_state/GameData.h"
#include "game_state/GameUtil.h"

#include <algorithm>
#include <array>

namespace {

using QUESTS = GameData::QUESTS;

// Targets are matched to quests by position, so {100, 10, 5, 3, 60} asks for 100 in SCORE and 60
// in METERS.
constexpr std::array kQuestOrder{QUESTS::SCORE, QUESTS::PERFECT, QUESTS::GEMS, QUESTS::CHECKPOINT, QUESTS::METERS};
using Targets = std::array<int, kQuestOrder.size()>;

/// Gems for each quest.
constexpr int kRandomWaveReward = 50;
constexpr Targets kRandomWaveTargets{400, 35, 20, 15, 300};
/// How far a random target may lie to either side.
constexpr Targets kRandomWaveSpread{40, 5, 3, 3, 30};

QUESTS::WAVE makeWave(int reward, const Targets& targets) {
    QUESTS::WAVE wave;
    for (std::size_t i = 0; i < kQuestOrder.size(); ++i)
        wave.quests.push_back({.reward = reward, .target = targets[i], .type = kQuestOrder[i]});
    return wave;
}

QUESTS::WAVE makeRandomWave() {
    Targets targets = kRandomWaveTargets;
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i] += engine::random::integer(-kRandomWaveSpread[i], kRandomWaveSpread[i]);
    return makeWave(kRandomWaveReward, targets);
}

// Null stands for an index outside the list, and the two checks below accept it. The pointer holds
// until a wave is appended.
QUESTS::WAVE* findWave(int index) {
    auto& waves = GameData::quests.waves;
    return index >= 0 && index < std::ssize(waves) ? &waves[static_cast<std::size_t>(index)] : nullptr;
}

bool isInProgress(const QUESTS::WAVE* wave) {
    return wave && wave->quest_index >= 0 && wave->quest_index < std::ssize(wave->quests);
}

// The first quest must be behind the player. A wave that has run past its last quest counts too.
bool isStarted(const QUESTS::WAVE* wave) {
    return wave && wave->quest_index >= 1;
}

bool isReached(const QUESTS::QUEST& quest) {
    return quest.progress >= quest.target;
}

} // namespace

void GameData::addDefaultWaves() {
    quests.waves = {makeWave(20, {100, 10, 5, 3, 60}), makeWave(30, {250, 15, 10, 7, 180}),
                    makeWave(40, {350, 25, 15, 10, 220})};
}

QUESTS::WAVE& GameData::getCurrentQuestWave() {
    // With three waves and the last one used up, the index becomes 3 and a random wave is appended
    // there. It has five quests and starts at the first, so the loop ends.
    while (!isInProgress(findWave(quests.wave_index))) {
        if (isStarted(findWave(quests.wave_index)) && findWave(quests.wave_index + 1)) {
            increaseWaveIndex();
        } else {
            engine::log("QUESTS genereateNewWave");
            // Must be set before the append, while the size is still the index of the new wave.
            quests.wave_index = getNumberOfWave();
            quests.waves.push_back(makeRandomWave());
        }
    }
    return *findWave(quests.wave_index);
}

QUESTS::QUEST& GameData::getCurrentQuest() {
    QUESTS::WAVE& wave = getCurrentQuestWave();
    return wave.quests[static_cast<std::size_t>(wave.quest_index)];
}

bool GameData::getCurrentQuestComplete() {
    return isReached(getCurrentQuest());
}

bool GameData::getCurrentQuestWaveComplete() {
    const QUESTS::WAVE& wave = getCurrentQuestWave();
    const auto isCollected = [](const QUESTS::QUEST& quest) { return isReached(quest) && quest.completed; };
    return std::ranges::all_of(wave.quests, isCollected) && (wave.reward_available || wave.reward_collected);
}

void GameData::increaseWaveIndex() {
    // A second call in a row changes nothing if the next wave is still on its first quest.
    if (!isStarted(findWave(quests.wave_index)))
        return;
    engine::log("QUESTS increaseWaveIndex");
    ++quests.wave_index;
    // The countdown to the next wave runs from this stamp.
    quests.wave_stamp = GameUtil::getUnsynchedTime();
}

int GameData::getNumberOfWave() {
    return static_cast<int>(quests.waves.size());
}
