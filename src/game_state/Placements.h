#pragma once

/// The moments at which the game may show an ad, under the names that the remote configuration gives them.
namespace placements {

// Interstitials
constexpr const char* kGameOver = "ad_game_over";
constexpr const char* kReachTheTop = "ad_reach_the_top";
constexpr const char* kSpecialBoxPlayButton = "ad_special_box_play_button";
constexpr const char* kDailyChestOpen = "ad_daily_chest_open";
constexpr const char* kDailyChestPlayButton = "ad_daily_chest_play_button";
constexpr const char* kAirpostPlayButton = "ad_airpost_play_button";
constexpr const char* kQuestCompleted = "ad_quest_completed";

// Rewarded videos
constexpr const char* kRevive = "ad_video_revive";
constexpr const char* kGameOverGems = "ad_video_game_over_gems";
constexpr const char* kSecondDailyChest = "ad_video_second_daily_chest";
constexpr const char* kShopGems = "ad_video_shop_gems";
constexpr const char* kCaveSkipTime = "ad_video_cave_skip_time";
constexpr const char* kQuestSkip = "ad_video_quest_skip";
constexpr const char* kGetAirpostNow = "ad_video_get_airpost_now";
constexpr const char* kReachTheTopChest = "ad_video_reach_the_top_chest";

} // namespace placements
