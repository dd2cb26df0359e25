/*
 * Builds the chain of mountains and lengthens it on demand. Heights come from the tuning values,
 * each theme follows from that of the mountain before, and a name is drawn when a mountain is
 * first asked for as the current one.
 */
#include "game_state/ConfigManager.h"
#include "game_state/GameData.h"
#include "game_state/MountainNames.h"
#include "game_state/Themes.h"

#include <algorithm>

namespace {

using Mountain = GameData::MOUNTAINS::CONFIGURATION;

constexpr std::size_t kDefaultChainLength = 13;

int heightOfMountain(std::size_t index) {
    ConfigManager& config = ConfigManager::getInstance();
    // The first mountain has its own setting, so the second one asks for height number 0.
    return index == 0 ? config.getTutorialMountainHeight()
                      : config.getMountainHeightConfig().getNextHeight(static_cast<int>(index) - 1);
}

int themeAfter(int skin) {
    const auto& cycle = themes::kMountainCycle;
    const auto place = static_cast<std::size_t>(std::ranges::find(cycle, skin) - cycle.begin());
    // The last theme wraps round to the first. One outside the cycle is returned unchanged.
    return place < cycle.size() ? cycle[(place + 1) % cycle.size()] : skin;
}

void extendChain(std::size_t length) {
    std::vector<Mountain>& chain = GameData::mountains.configurations;
    // While a mountain is being built, the chain's size is its index and the last element is its
    // predecessor.
    while (chain.size() < length)
        chain.push_back({.height = heightOfMountain(chain.size()),
                         .skin = chain.empty() ? themes::kMountainCycle.front() : themeAfter(chain.back().skin)});
}

} // namespace

void GameData::addDefaultMountains() {
    extendChain(kDefaultChainLength);
}

void GameData::refreshMountainHeights() {
    for (std::size_t index = 0; index < mountains.configurations.size(); ++index)
        mountains.configurations[index].height = heightOfMountain(index);
}

Mountain& GameData::getCurrentMountain() {
    const auto index = static_cast<std::size_t>(std::max(mountains.mountain_index, 0));
    extendChain(index + 1);

    Mountain& mountain = mountains.configurations[index];
    // Picks up tuning values that arrived after loading. The first mountain keeps the height it
    // has.
    if (index > 0)
        mountain.height = heightOfMountain(index);
    if (mountain.name == Mountain::kUnnamed)
        mountain.name = drawMountainName();
    return mountain;
}
