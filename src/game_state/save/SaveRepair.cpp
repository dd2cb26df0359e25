#include "game_state/save/SaveRepair.h"

#include "game_state/GameData.h"
#include "game_state/Themes.h"
#include "game_state/TuningRecords.h"

#include <algorithm>

namespace {

/// Leaves room to go on counting.
constexpr int kMaxCount = 999'999'999;
/// How far past the end of the chain a mountain index is still believed.
constexpr int kMaxMissingMountains = 100;

template <class... Ints>
void limit(int low, int high, Ints&... values) {
    ((values = std::clamp(values, low, high)), ...);
}

template <class... Ints>
void repairCounts(Ints&... counts) {
    limit(0, kMaxCount, counts...);
}

template <class... Ints>
void repairStamps(Ints&... stamps) {
    ((stamps = std::max(stamps, 0)), ...);
}

template <class List>
int sizeOf(const List& list) {
    return static_cast<int>(list.size());
}

void repair(GameData::GENERAL& general) {
    repairCounts(general.gems, general.free_gifts_taken, general.score_high, general.score_last, general.game_count,
                 general.share_count, general.tut_death_num);
    repairStamps(general.free_gift_stamp);
}

// An index of one past the end is in range here: it means that the wave, or the list of waves, is used up.
void repair(GameData::QUESTS& quests) {
    limit(0, sizeOf(quests.waves), quests.wave_index);
    repairStamps(quests.wave_stamp);
    for (auto& wave : quests.waves) {
        limit(0, sizeOf(wave.quests), wave.quest_index);
        for (auto& quest : wave.quests) {
            repairCounts(quest.reward, quest.target);
            limit(0, quest.target, quest.progress);
        }
    }
}

void repair(GameData::ITEMS& items) {
    // The first skin, rather than the nearest: it is the one that everybody owns.
    for (int* index : {&items.index_head, &items.index_outfit, &items.index_tattoo})
        if (*index < 0 || *index >= sizeOf(items.skins))
            *index = 0;
    repairCounts(items.queue_head, items.queue_outfit, items.queue_tattoo, items.new_item_limit);
    repairStamps(items.new_item_stamp);
    for (auto& skin : items.skins)
        limit(GameData::ITEMS::SKIN::kLocked, kMaxCount, skin.queue_head, skin.queue_outfit, skin.queue_tattoo);
}

void repair(GameData::MOUNTAINS& mountains) {
    auto& chain = mountains.configurations;
    if (mountains.mountain_index < 0 || mountains.mountain_index > sizeOf(chain) + kMaxMissingMountains)
        limit(0, sizeOf(chain) - 1, mountains.mountain_index);
    for (std::size_t index = 0; index < chain.size(); ++index)
        if (!themes::isMountain(chain[index].skin))
            chain[index].skin = themes::kMountainCycle[index % themes::kMountainCycle.size()];
}

void repair(GameData::DUNGEON& dungeon) {
    using DUNGEON = GameData::DUNGEON;
    if (dungeon.state != DUNGEON::OPEN && dungeon.state != DUNGEON::STARTED)
        dungeon.state = DUNGEON::CLOSED;
    const bool needsTheme = dungeon.skin != 0 || dungeon.state == DUNGEON::STARTED;
    if (needsTheme && !themes::isCave(dungeon.skin))
        dungeon.skin = themes::kFirstCave;
    limit(0, kMaxWallHeight, dungeon.height);
    repairCounts(dungeon.completed_count);
    repairStamps(dungeon.key_stamp, dungeon.dungeon_stamp);
}

} // namespace

void repairSave() {
    repair(GameData::general);
    repair(GameData::quests);
    repair(GameData::items);
    repair(GameData::mountains);
    repair(GameData::dungeon);
}
