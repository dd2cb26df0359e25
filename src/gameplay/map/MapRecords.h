#pragma once

#include <string>
#include <vector>

// A wall as plain values. The fields are named as in the map files. Positions are those of the centre in the world
// node and sizes are widths, both in pixels.

/// The rocks that lead from the ground to the summit.
constexpr int kMainPath = 0;
/// The rocks that lead nowhere, with more gems and some broken.
constexpr int kSideBranch = -2;

/// Metres.
constexpr int kCheckpointInterval = 20;

/// The pictures of plain rocks, numbered from 0. Gems and broken rocks have looks of their own.
constexpr int kRockTypes = 2;

struct MapRock {
    float position_x = 0;
    float position_y = 0;
    float size = 0;
    /// The number of its picture.
    int rock_type = 0;
    /// An `ObjectGameplayRock::GemIndex`.
    int rock_gem = 0;
    int rock_final = 0;
    int rock_checkpoint = 0;
    int rock_broken = 0;
    int rock_path = kMainPath;
    /// Its height in whole metres.
    int rock_distance = 0;
};

struct MapProp {
    float position_x = 0;
    float position_y = 0;
    float size = 0;
    /// The picture's name among the assets, which holds for any install and any quality.
    std::string texture;
    /// The layer, 0 or 1: both the collision index and the z-order.
    int col_i = 0;
    int color_r = 0;
    int color_g = 0;
    int color_b = 0;
};

struct MapContent {
    std::vector<MapRock> rocks;
    std::vector<MapProp> props;
};

/// Which wall is being climbed.
struct Wall {
    /// Metres.
    int height = 0;
    int skin = 0;
    bool cave = false;
};

/// The asset name of one of a theme's pictures, such as "top.png".
std::string themePicture(int skin, bool cave, const std::string& name);
