/*
 * Looks up delays and heights by index and works out the spin speed from the progress.
 */
#include "game_state/TuningRecords.h"

#include <algorithm>

namespace {

/// Metres.
constexpr int kMinMountainHeight = 20;

int nearestEntry(const std::vector<int>& list, int index) {
    // A negative index becomes 0 before the cast, which would make it huge. With four delays,
    // index 9 gives the fourth.
    return list[std::min(static_cast<std::size_t>(std::max(index, 0)), list.size() - 1)];
}

} // namespace

int DailyChestConfig::getNextDelay(int index) const {
    return nearestEntry(delays, index);
}

int CaveDelayTimeConfig::getNextDelay(int index) const {
    return nearestEntry(delays, index);
}

int CaveHeightConfig::getNextHeight(int index) const {
    return std::clamp(nearestEntry(heights, index), 0, kMaxWallHeight);
}

int MountainHeightConfig::getNextHeight(int index) const {
    return std::clamp(nearestEntry(heights, index), kMinMountainHeight, kMaxWallHeight);
}

float CharacterConfig::getRotationSpeed(float progress) const {
    progress = std::max(progress, 0.f);
    // Also keeps a zero rot_max_speed_at out of the division below. With the defaults, progress 50
    // gives 150 + 210 * 0.5 = 255.
    if (progress >= rot_max_speed_at)
        return rot_max_speed;
    return rot_start_speed + (rot_max_speed - rot_start_speed) * (progress / rot_max_speed_at);
}
