#pragma once

#include "engine/core/Color.h"

/// The tints of the cave's theme or the current mountain's. An unknown theme is white.
class GameConfig {
public:
    GameConfig() = delete;

    static engine::Color3 getColorForRockShadow(bool inCave);
    static engine::Color3 getColorForMountainBackground(bool inCave);
    /// For the overlay on the whole climb.
    static engine::Color3 getColorForMountainShadow(bool inCave);
};
