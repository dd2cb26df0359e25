/*
 * Names the values that are looked up in the remote configuration, grouped by the type they are
 * read as. The strings are shared with whoever fills in that configuration: a constant can be
 * renamed freely, but a changed string no longer matches its entry.
 */
#pragma once

/// The game settings of the remote configuration.
namespace remote_keys {

// Floats
constexpr const char* kTutorialRotationStartSpeed = "chr_tutorial_rotation_start_speed";
constexpr const char* kTutorialRotationMaxSpeed = "chr_tutorial_rotation_max_speed";
constexpr const char* kTutorialMaxRotationSpeedAt = "chr_tutorial_max_rotation_speed_at";
constexpr const char* kRotationStartSpeed = "chr_rotation_start_speed";
constexpr const char* kRotationMaxSpeed = "chr_rotation_max_speed";
// The word order differs from the key above: "max_rotation_speed" here, "rotation_max_speed"
// there. The tutorial pair differs in the same way.
constexpr const char* kMaxRotationSpeedAt = "chr_max_rotation_speed_at";
constexpr const char* kReviveNoThanksDelay = "revive_no_thanks_delay";
constexpr const char* kReviveSecondChance = "revive_second_chance";

// Texts that hold a JSON array of integers
constexpr const char* kDailyChestDelayTime = "daily_chest_delay_time";
constexpr const char* kCaveHeights = "cave_heights";
constexpr const char* kCaveEnterDelay = "cave_enter_delay";
constexpr const char* kMountainsHeights = "mountains_heights";

// Integers
constexpr const char* kQuestWavesDelayTime = "quest_waves_delay_time";
// Not to be confused with the constant of the same name in placements, which names a rewarded
// video.
constexpr const char* kCaveSkipTime = "cave_skip_time";
constexpr const char* kReviveMinimalScore = "revive_minimal_score";
constexpr const char* kCaveTimeToComplete = "cave_time_to_complete";
constexpr const char* kAdsLockHeight = "ads_lock_height";
constexpr const char* kAdsLockFails = "ads_lock_fails";
// The leading underscore is part of the key.
constexpr const char* kPlayerSpinCount = "_player_spin_count";
constexpr const char* kTutorialMountainHeightIndex = "tutorial_mountain_height_index";
constexpr const char* kMountainGiftRange1 = "mountain_gift_range_1";
constexpr const char* kMountainGiftRange2 = "mountain_gift_range_2";
constexpr const char* kTopChestReward = "top_chest_reward";

} // namespace remote_keys
