#pragma once

#include <cstdint>
#include <string>

class GameUtil {
public:
    /// The user-data flag that says the player has signed in to the games service.
    static constexpr const char* kSignedInKey = "android_gamecenter_login";

    GameUtil() = delete;

    /// The local clock in whole seconds since the epoch, as the save file's stamps hold it.
    static int getUnsynchedTime();
    /// Seconds left, on the local clock, of a period that began at `stamp`; never below 0.
    static std::int64_t getRemainingTime(int stamp, int duration);

    static void submitHighScore(unsigned int score);
    /// Signs in to the games service and submits the best score.
    static void showLeaderboards();
    /// Opens the rate screen above everything in the running scene.
    static void showRate();
    static void showBanner();
    /// Marks the moments worth reporting to a category-and-action analytics service. None is connected.
    static void submitAnalytics(const std::string& category, const std::string& action, const std::string& label,
                                int value);
};
