#include "endurance/Saves.h"

#include "game_state/GameData.h"
#include "game_state/GameUtil.h"

namespace endurance::saves {

namespace {

void leaveTheTutorialBehind(int mountainIndex) {
    GameData::general.tutorial = false;
    GameData::general.game_count = 10;
    GameData::mountains.mountain_index = mountainIndex;
    GameData::getCurrentMountain().ground_showed = true;
}

} // namespace

void rich() {
    leaveTheTutorialBehind(2);
    GameData::general.gems = 1500;
    GameData::general.free_gift_stamp = 1;
    GameData::dungeon.key_stamp = 1;
    GameData::getCurrentQuest().progress = GameData::getCurrentQuest().target;
}

void veteran() {
    leaveTheTutorialBehind(3);
    GameData::general.score_high = 8;
    GameData::general.free_gifts_taken = GameData::dungeon.completed_count = 4;
    GameData::general.free_gift_stamp = GameData::dungeon.key_stamp = GameUtil::getUnsynchedTime();
    for (auto& skin : GameData::items.skins)
        skin.unlocked_head = skin.unlocked_outfit = skin.unlocked_tattoo = true;
}

} // namespace endurance::saves
