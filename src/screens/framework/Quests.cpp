/*
 * Words quests for display and moves the waves along. A finished wave first waits for its bonus to
 * be collected, and then for its timer to run out, before the next one starts.
 */
#include "screens/framework/Quests.h"

#include "engine/core/Log.h"

using engine::format;

std::string describeQuest(const GameData::QUESTS::QUEST& quest, char lastGap) {
    using Quests = GameData::QUESTS;
    const int target = quest.target;
    // A target of 3 gives "3 PERFECT GRABS!" and a target of 1 "1 PERFECT GRAB!". A target below
    // one gives an empty text.
    const auto counted = [&](const std::string& opening, const char* noun) {
        return target < 1 ? "" : opening + lastGap + noun + (target == 1 ? "!" : "S!");
    };

    switch (quest.type) {
    case Quests::SCORE: return format("GET %d%cSCORE!", target, lastGap);
    case Quests::PERFECT: return counted(format("%d PERFECT", target), "GRAB");
    case Quests::GEMS: return counted(format("GRAB %d", target), "GEM");
    case Quests::CHECKPOINT: return counted(format("PASS %d", target), "CHECKPOINT");
    case Quests::METERS: return format("CLIMB %d%cMETERS!", target, lastGap);
    default: return "";
    }
}

bool isWaveBonusWaiting() {
    return GameData::getCurrentQuestWaveComplete() && !GameData::getCurrentQuestWave().reward_collected;
}

bool startNextWaveIfDue() {
    if (!GameData::getCurrentQuestWaveComplete() || isWaveBonusWaiting() || GameData::getTimeLeftForQuestWave() > 0)
        return false;
    GameData::increaseWaveIndex();
    GameData::save();
    return true;
}
