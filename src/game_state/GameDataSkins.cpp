/*
 * Keeps the list of skins and decides what an unlock gives. Each Part points at the fields of a
 * head, outfit or tattoo, so one set of functions serves all three. unlockSkin draws a part, picks
 * a skin that still lacks it, gives it the next queue number and saves. Skins are only appended
 * here, because the state refers to them by index.
 */
#include "engine/core/Random.h"
#include "game_state/GameData.h"
#include "toolkit/core/Chance.h"

#include <algorithm>
#include <array>

namespace {

using ITEMS = GameData::ITEMS;
using SKIN = ITEMS::SKIN;

// The first of these is the one a new player owns. The list is used only for a save without items,
// so a name added here does not reach existing saves.
constexpr std::array kOrdinarySkins{"standart", "orange",   "hody",      "barbarian", "cowboy",   "american",
                                    "toreador", "sky_blue", "str_hair",  "tiger",     "wrestler", "cool",
                                    "afro",     "caveman",  "cameraman", "macho"};
constexpr std::array kCaveSkins{"archer", "ninja", "rambo", "sailor", "scotsman"};

/// How often an unlock goes to the part of which the player has fewest.
constexpr double kCatchUpChance = 0.2;

/// Where the state keeps what concerns one of a skin's three parts.
struct Part {
    // unlockSkin returns this text to its callers, so it is more than a label.
    const char* name;
    bool SKIN::*unlocked;
    int SKIN::*queue;
    int ITEMS::*lastQueue;
};

// With this part, skin.*part.unlocked reads skin.unlocked_head.
constexpr Part kHead{"head", &SKIN::unlocked_head, &SKIN::queue_head, &ITEMS::queue_head};
constexpr Part kOutfit{"outfit", &SKIN::unlocked_outfit, &SKIN::queue_outfit, &ITEMS::queue_outfit};
constexpr Part kTattoo{"tattoo", &SKIN::unlocked_tattoo, &SKIN::queue_tattoo, &ITEMS::queue_tattoo};
constexpr std::array kParts{kHead, kOutfit, kTattoo};

void unlock(SKIN& skin, const Part& part, int queue) {
    skin.*part.unlocked = true;
    skin.*part.queue = queue;
}

std::vector<ITEMS::SKIN_DATA> unlockedSkins(const Part& part, bool withCaveSkins) {
    std::vector<ITEMS::SKIN_DATA> list;
    // The index counts locked skins as well, since it must be the place in the full list.
    for (int index = 0; const SKIN& skin : GameData::items.skins) {
        if (skin.*part.unlocked && (withCaveSkins || !skin.dungeon))
            list.push_back({index, skin.*part.queue, skin.dungeon, skin.name});
        ++index;
    }
    // False sorts before true, which puts ordinary skins first. Equal queue numbers keep the order
    // of the list.
    std::ranges::stable_sort(list, {}, [](const auto& entry) { return std::pair(entry.dungeon, entry.queue); });
    return list;
}

// Here the flag selects cave skins alone or ordinary skins alone, whereas in unlockedSkins it adds
// the cave skins to the ordinary ones. The pointers hold until a skin is appended.
std::vector<SKIN*> lockedSkins(const Part& part, bool fromCave) {
    std::vector<SKIN*> list;
    for (SKIN& skin : GameData::items.skins)
        if (!(skin.*part.unlocked) && skin.dungeon == fromCave)
            list.push_back(&skin);
    return list;
}

int countLockedParts(bool fromCave) {
    std::size_t count = 0;
    for (const Part& part : kParts)
        count += lockedSkins(part, fromCave).size();
    return static_cast<int>(count);
}

/// Null when the player has as many of one as of the others.
const Part* rarestPart(bool fromCave) {
    const std::size_t heads = unlockedSkins(kHead, fromCave).size();
    const std::size_t outfits = unlockedSkins(kOutfit, fromCave).size();
    const std::size_t tattoos = unlockedSkins(kTattoo, fromCave).size();
    // With 4 heads, 2 outfits and 3 tattoos this picks the outfit; with 3, 3 and 1 the next test
    // picks the tattoo; with 2, 3 and 3 the last one picks the head.
    if (outfits < tattoos && outfits <= heads)
        return &kOutfit;
    if (tattoos < heads)
        return &kTattoo;
    return heads < outfits ? &kHead : nullptr;
}

/// A new player's first three unlocks are one of each part, the most visible first.
const Part* partWithoutChoice(bool fromCave) {
    // A count of 1 is the part that came with the first skin. An unlocked outfit raises its count
    // to 2, so the head is due next and then the tattoo. The check for locked skins matters:
    // without it a part with nothing left could be returned every time, and unlockSkin would never
    // finish.
    for (const Part* part : {&kOutfit, &kHead, &kTattoo})
        if (unlockedSkins(*part, fromCave).size() == 1 && !lockedSkins(*part, fromCave).empty())
            return part;
    return nullptr;
}

const Part& drawPart(bool fromCave) {
    const Part* favourite = brv::chance(kCatchUpChance) ? rarestPart(fromCave) : nullptr;
    // Overrides the catch-up draw, so the first unlocks do not depend on chance.
    if (const Part* due = partWithoutChoice(fromCave))
        favourite = due;
    return favourite ? *favourite : engine::random::pick(kParts);
}

} // namespace

void GameData::addDefaultSkins() {
    for (const char* name : kOrdinarySkins)
        items.skins.emplace_back(name, false);
    // The starting parts take queue number 0, and the first real unlock of each part gets 1.
    for (const Part& part : kParts)
        unlock(items.skins.front(), part, 0);
}

void GameData::addMissingCaveSkins() {
    // Matching by name makes this harmless to repeat on every load. A changed name would count as
    // a new skin.
    for (const char* name : kCaveSkins)
        if (std::ranges::find(items.skins, name, &SKIN::name) == items.skins.end())
            items.skins.emplace_back(name, true);
}

std::vector<ITEMS::SKIN_DATA> GameData::getSkinsUnlockedHeads(bool withDungeon) {
    return unlockedSkins(kHead, withDungeon);
}

std::vector<ITEMS::SKIN_DATA> GameData::getSkinsUnlockedOutfits(bool withDungeon) {
    return unlockedSkins(kOutfit, withDungeon);
}

std::vector<ITEMS::SKIN_DATA> GameData::getSkinsUnlockedTattoos(bool withDungeon) {
    return unlockedSkins(kTattoo, withDungeon);
}

bool GameData::areMoreSkinsAvailable(bool withDungeon) {
    return countLockedParts(false) > 0 || (withDungeon && countLockedParts(true) > 0);
}

std::pair<std::string, std::string> GameData::unlockSkin(bool fromCave) {
    // A draw may land on a part that is all unlocked, but every part that is not has a fair chance each time.
    while (countLockedParts(fromCave) > 0) {
        const Part& part = drawPart(fromCave);
        const std::vector<SKIN*> candidates = lockedSkins(part, fromCave);
        // The drawn part has nothing left, but the loop condition guarantees that another one has.
        if (candidates.empty())
            continue;
        SKIN& skin = *engine::random::pick(candidates);
        // The counter is raised before it is used, so it always holds the last number given out.
        unlock(skin, part, ++(items.*part.lastQueue));
        save();
        return {part.name, skin.name};
    }
    return {};
}

int GameData::getSkinTotalCount() {
    return static_cast<int>(items.skins.size());
}

int GameData::getSkinDungeonTotalCount() {
    return static_cast<int>(std::ranges::count(items.skins, true, &SKIN::dungeon));
}

int GameData::getSkinDungeonLockedCount() {
    return countLockedParts(true);
}
