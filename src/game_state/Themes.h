#pragma once

#include <array>

/// The looks of the walls, which the saved state calls skins.
namespace themes {

/// The mountains' themes, in the order in which the chain goes through them.
constexpr std::array kMountainCycle{0, 5, 1, 7, 2, 3, 6, 4, 9, 8};

constexpr int kFirstCave = 100;
constexpr int kLastCave = 102;

constexpr bool isMountain(int skin) {
    return skin >= 0 && skin < static_cast<int>(kMountainCycle.size());
}

constexpr bool isCave(int skin) {
    return skin >= kFirstCave && skin <= kLastCave;
}

} // namespace themes
