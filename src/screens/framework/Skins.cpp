/*
 * Turns the names of the look's parts into the matching fields and functions of `GameData`. What
 * differs between the parts sits in one table, and lookups by part go through `findPart`, whose
 * null result makes an unknown name harmless. A worn skin is kept as its index in the list of all
 * skins.
 */
#include "screens/framework/Skins.h"

#include <algorithm>

namespace skins {

namespace {

struct Part {
    const char* name;
    const char* title;
    // A pointer to member, so that `isWorn` and `wear` reach the same index through one row.
    int GameData::ITEMS::*worn;
    std::vector<GameData::ITEMS::SKIN_DATA> (*unlocked)(bool withDungeon);
};

constexpr Part kParts[] = {
    {kHead, "NEW HEAD!", &GameData::ITEMS::index_head, GameData::getSkinsUnlockedHeads},
    {kTattoo, "NEW TATTOO!", &GameData::ITEMS::index_tattoo, GameData::getSkinsUnlockedTattoos},
    {kOutfit, "NEW OUTFIT!", &GameData::ITEMS::index_outfit, GameData::getSkinsUnlockedOutfits},
};

const Part* findPart(const std::string& name) {
    // `name` is a `std::string`, so this compares the characters and not the pointers.
    const Part* found =
        std::find_if(std::begin(kParts), std::end(kParts), [&](const Part& part) { return part.name == name; });
    return found != std::end(kParts) ? found : nullptr;
}

} // namespace

std::string icon(const std::string& part, const std::string& name) {
    return "ui/customize/skins/" + part + "_" + name + ".png";
}

const char* cellPicture(bool fromCave) {
    return fromCave ? "ui/customize/cell_dungeon.png" : "ui/customize/cell.png";
}

std::string newPartTitle(const std::string& part) {
    const Part* found = findPart(part);
    return found ? found->title : "";
}

std::vector<GameData::ITEMS::SKIN_DATA> unlocked(const std::string& part) {
    if (const Part* found = findPart(part))
        return found->unlocked(/*withDungeon=*/true);
    return {};
}

bool isWorn(const std::string& part, int skinIndex) {
    const Part* found = findPart(part);
    return found && GameData::items.*found->worn == skinIndex;
}

void wear(const std::string& part, int skinIndex) {
    if (const Part* found = findPart(part))
        GameData::items.*found->worn = skinIndex;
}

void wear(const std::string& part, const std::string& name) {
    const auto& all = GameData::items.skins;
    // The distance from the start of the list is the skin's index, so a match in fourth place is
    // worn as 3.
    const auto skin = std::find_if(all.begin(), all.end(), [&](const auto& each) { return each.name == name; });
    if (skin != all.end())
        wear(part, static_cast<int>(skin - all.begin()));
}

} // namespace skins
