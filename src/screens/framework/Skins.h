#pragma once

#include "game_state/GameData.h"

/// The three parts of the climber's look, under the names that `GameData::unlockSkin` and the pictures give them.
namespace skins {

constexpr const char* kHead = "head";
constexpr const char* kTattoo = "tattoo";
constexpr const char* kOutfit = "outfit";

/// What a cell shows when the prize is gems.
constexpr const char* kGemsIcon = "ui/customize/skins/gems.png";

std::string icon(const std::string& part, const std::string& name);
/// The frame that an icon is shown in.
const char* cellPicture(bool fromCave);
/// Such as "NEW HEAD!"; empty for an unknown part.
std::string newPartTitle(const std::string& part);

/// Cave skins included, in the order in which they are listed.
std::vector<GameData::ITEMS::SKIN_DATA> unlocked(const std::string& part);

bool isWorn(const std::string& part, int skinIndex);
/// Neither form saves. An unknown part or name changes nothing.
void wear(const std::string& part, int skinIndex);
void wear(const std::string& part, const std::string& name);

} // namespace skins
