/*
 * Holds the game's state in static members, loads and saves it, and works out the countdowns.
 * Reading and writing share describeSave. The tuning values should be in place before load, which
 * takes the mountains' heights from them.
 */
#include "game_state/GameData.h"

#include "engine/core/Json.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameUtil.h"
#include "game_state/ProductSettings.h"
#include "game_state/StoredFile.h"
#include "game_state/save/SaveFormat.h"
#include "game_state/save/SaveRepair.h"
#include "toolkit/core/BRVTimeTracker.h"

#include <algorithm>
#include <limits>

namespace {

StoredFile openSaveFile() {
    return {GameData::kSaveFile, ProductSettings::current().saveKey, "USER_DATA"};
}

int secondsIn(int minutes) {
    // Keeps the product within an int: 40,000,000 minutes are cut to 35,791,394, which makes
    // 2,147,483,640 seconds.
    constexpr int kMostMinutes = std::numeric_limits<int>::max() / 60;
    return std::clamp(minutes, -kMostMinutes, kMostMinutes) * 60;
}

} // namespace

GameData::GENERAL GameData::general;
GameData::QUESTS GameData::quests;
GameData::ITEMS GameData::items;
GameData::MOUNTAINS GameData::mountains;
GameData::DUNGEON GameData::dungeon;

void GameData::save() {
    openSaveFile().write(describeSave);
}

void GameData::load() {
    // Resetting first gives a field that the file lacks its default, not the value from an earlier
    // load.
    general = {};
    quests = {};
    items = {};
    mountains = {};
    dungeon = {};

    StoredFile file = openSaveFile();
    if (file.isUnreadable()) {
        file.reportLoss();
        // Must precede writeEmpty, which puts an empty file in the place of the unreadable one.
        file.setAside();
    }
    if (file.isMissing() || file.isUnreadable())
        file.writeEmpty();
    JsonFields::read(file.root(), describeSave);

    // Presence decides, not content: a save whose quests object has no waves does not get the
    // default ones.
    if (!engine::json::findObject(file.root(), "quests"))
        addDefaultWaves();
    if (!engine::json::findObject(file.root(), "items"))
        addDefaultSkins();
    // Comes after the default skins, which unlock the first skin in the list; that one must be an
    // ordinary skin.
    addMissingCaveSkins();
    if (mountains.configurations.empty())
        addDefaultMountains();
    refreshMountainHeights();
    repairSave();
}

std::int64_t GameData::getTimeLeftForGift() {
    const int minutes = ConfigManager::getInstance().getDailyChestConfig().getNextDelay(general.free_gifts_taken);
    return brv::BRVTimeTracker::getInstance().getRemainingTime(general.free_gift_stamp, secondsIn(minutes));
}

std::int64_t GameData::getTimeLeftForDungeonKey() {
    const int minutes = ConfigManager::getInstance().getCaveDelayTimeConfig().getNextDelay(dungeon.completed_count);
    return GameUtil::getRemainingTime(dungeon.key_stamp, secondsIn(minutes));
}

std::int64_t GameData::getTimeLeftForDungeon() {
    const int minutes = ConfigManager::getInstance().getCaveToCompleteTime();
    return GameUtil::getRemainingTime(dungeon.dungeon_stamp, secondsIn(minutes));
}

std::int64_t GameData::getTimeLeftForQuestWave() {
    return GameUtil::getRemainingTime(quests.wave_stamp, secondsIn(ConfigManager::getInstance().getWaveConfig()));
}

std::int64_t GameData::getTimeLeftForNewItem() {
    // This limit is stored in seconds already, so it needs no conversion.
    return GameUtil::getRemainingTime(items.new_item_stamp, items.new_item_limit);
}
