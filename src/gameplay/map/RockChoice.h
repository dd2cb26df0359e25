#pragma once

#include "gameplay/map/MapRecords.h"
#include "gameplay/objects/ObjectGameplayRock.h"

#include <vector>

using RockList = std::vector<engine::Ref<ObjectGameplayRock>>;

/// The highest checkpoint, or without any the foot of the main path. The list must not be empty.
const MapRock& chooseStartRock(const std::vector<MapRock>& rocks);
ObjectGameplayRock* chooseStartRock(const RockList& rocks);

/// Whether the climber can get from the start rock to a final one, holding no broken rock on the way.
bool canReachSummit(std::vector<MapRock> rocks);

/// Where the path goes on from the rock: 1 to the right, -1 to the left, 0 straight up or nowhere.
float sideOfNextRock(const RockList& rocks, const ObjectGameplayRock* from);
