#pragma once

#include "engine/core/Color.h"
#include "gameplay/map/MapRecords.h"

#include <optional>

struct PropLook {
    std::string picture;
    engine::Color3 tint;
};

/// Draws from the props of the wall's theme. Nothing when the set that was drawn has none of that size class.
std::optional<PropLook> drawPropLook(const Wall& wall, int layer, int sizeClass);
