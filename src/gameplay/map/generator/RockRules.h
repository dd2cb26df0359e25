#pragma once

// Where rocks may go. Distances are whole metres up the wall.

/// Metres from one rock to the next: the climber's span from hand to hand.
constexpr float kStride = 2;
/// Metres beyond a rock's edge within which a tap still takes it.
constexpr float kReachBeyondRock = 0.25f;

/// Whole degrees, counter-clockwise from the right, with both ends included.
struct Directions {
    int from = 0;
    int to = 0;
};

/// Where the next rock of a path may lie, seen from the one before. The main path climbs, and straightens under the
/// summit; side branches descend.
Directions directionsFrom(int anchorDistance, int path, int wallHeight);

/// The stretches above the ground and under the summit have no side branches.
bool mayBranchAt(int distance, int wallHeight);

/// The probability of a side branch, which grows up the wall and from mountain to mountain.
double branchChance(int path, int rocksSoFar, int mountainIndex);
