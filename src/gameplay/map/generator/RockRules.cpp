/*
 * Gives the angles and odds by which a wall grows.
 */
#include "gameplay/map/generator/RockRules.h"

#include "gameplay/map/MapRecords.h"

#include <algorithm>

Directions directionsFrom(int anchorDistance, int path, int wallHeight) {
    if (path != kMainPath)
        return {200, 340};
    // Even at 20 degrees a stride of 2 m gains about 0.68 m.
    return wallHeight - anchorDistance < kCheckpointInterval ? Directions{70, 110} : Directions{20, 160};
}

bool mayBranchAt(int distance, int wallHeight) {
    return distance > kCheckpointInterval && distance + kCheckpointInterval < wallHeight;
}

double branchChance(int path, int rocksSoFar, int mountainIndex) {
    constexpr double kAtFirst = 0.12;
    constexpr double kPerRock = 0.04 / 20;
    constexpr double kPerMountain = 0.01;
    const double limit = path == kMainPath ? 0.5 : 0.3;
    // With 100 rocks on mountain 3 the sum is 0.12 + 0.2 + 0.03 = 0.35, which a side branch cuts
    // to 0.3.
    return std::min(kAtFirst + kPerRock * rocksSoFar + kPerMountain * mountainIndex, limit);
}
