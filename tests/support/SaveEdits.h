#pragma once

#include "game_state/GameData.h"
#include "game_state/GameUtil.h"

// Changes to `GameData` that put the player in a situation.

namespace test {

/// A player who has fallen before, and for whom neither the chest nor a cave will be ready for hours.
inline void leaveNothingOnOffer() {
    GameData::general.game_count = 1;
    GameData::general.free_gifts_taken = 3;
    GameData::general.free_gift_stamp = GameUtil::getUnsynchedTime();
    GameData::dungeon.completed_count = 3;
    GameData::dungeon.key_stamp = GameUtil::getUnsynchedTime();
}

inline void sendParcel() {
    GameData::items.new_item_purchased = true;
    GameData::items.new_item_counting = true;
    GameData::items.new_item_stamp = GameUtil::getUnsynchedTime();
}

inline void startCave() {
    GameData::dungeon.state = GameData::DUNGEON::STARTED;
    GameData::dungeon.dungeon_stamp = GameUtil::getUnsynchedTime();
    GameData::dungeon.skin = 100;
    GameData::dungeon.height = 50;
}

inline void unlockEveryCaveSkin() {
    while (GameData::getSkinDungeonLockedCount() > 0)
        GameData::unlockSkin(/*fromCave=*/true);
}

/// A player past the tutorial, at the foot of a mountain of this theme.
inline void travelTo(int mountainIndex, int skin) {
    GameData::general.tutorial = false;
    GameData::mountains.mountain_index = mountainIndex;
    GameData::getCurrentMountain().skin = skin;
}

/// Every quest of the wave is collected, and its bonus is waiting. The wait for the next wave has just begun.
inline void finishQuestWave() {
    auto& wave = GameData::getCurrentQuestWave();
    for (auto& quest : wave.quests) {
        quest.progress = quest.target;
        quest.completed = true;
    }
    wave.quest_index = static_cast<int>(wave.quests.size()) - 1;
    GameData::quests.wave_stamp = GameUtil::getUnsynchedTime();
}

} // namespace test
