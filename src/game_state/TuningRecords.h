#pragma once

#include <vector>

// The lists are never empty. An index before the start gives the first entry, one past the end the last.

struct DailyChestConfig {
    /// Minutes, by the number of chests taken.
    std::vector<int> delays{5, 30, 180, 360};

    int getNextDelay(int index) const;
};

struct CaveDelayTimeConfig {
    /// Minutes, by the number of caves completed.
    std::vector<int> delays{10, 60, 240, 480};

    int getNextDelay(int index) const;
};

/// Metres. Bounds the work of generating a wall, whatever a server or a save asks for.
constexpr int kMaxWallHeight = 10'000;

struct CaveHeightConfig {
    /// Metres, by the number of caves completed.
    std::vector<int> heights{50, 60, 70, 90, 100, 120};

    int getNextHeight(int index) const;
};

struct MountainHeightConfig {
    /// Metres, from the second mountain on.
    std::vector<int> heights{100, 120, 140, 160, 180, 200, 240, 280, 320, 360, 400, 150, 250, 350, 400, 500};

    /// At least 20.
    int getNextHeight(int index) const;
};

/// How the climber's spin speeds up during a run. Speeds are degrees per second.
struct CharacterConfig {
    float rot_start_speed = 150;
    float rot_max_speed = 360;
    /// The progress at which the top speed is reached.
    float rot_max_speed_at = 100;

    float getRotationSpeed(float progress) const;
};
