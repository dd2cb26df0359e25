#pragma once

#include "game_state/GameData.h"
#include "gameplay/map/MapFile.h"
#include "gameplay/objects/Metre.h"

namespace test {

/// A rock half a metre wide, at a place given in metres.
inline MapRock rockAt(float x, float y, int path = kMainPath) {
    return {.position_x = x * metre(),
            .position_y = y * metre(),
            .size = 0.5f * metre(),
            .rock_path = path,
            .rock_distance = static_cast<int>(y)};
}

/// A main path that goes straight up from 4 metres, with a rock at every even height.
inline std::vector<MapRock> ladderTo(int height) {
    std::vector<MapRock> rocks;
    for (int y = 4; y <= height; y += 2)
        rocks.push_back(rockAt(2.5f, static_cast<float>(y) + 0.25f));
    rocks.back().rock_final = 1;
    return rocks;
}

/// Makes these rocks the wall of the current mountain.
inline void storeWall(std::vector<MapRock> rocks) {
    MapFile::ofMountain(GameData::mountains.mountain_index).write({.rocks = std::move(rocks)});
}

} // namespace test
