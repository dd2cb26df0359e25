#pragma once

#include "game_state/GameData.h"

/// What the quest asks for, such as "GRAB 20 GEMS!", with `lastGap` before the last word: a space or a line feed.
/// Empty for a quest that makes no sense.
std::string describeQuest(const GameData::QUESTS::QUEST& quest, char lastGap = ' ');

/// Whether every quest of the wave is collected, but not yet its bonus.
bool isWaveBonusWaiting();

/// Moves on, and saves, if the wave is finished, its bonus collected and the wait for the next one over. Returns
/// whether it did.
bool startNextWaveIfDue();
