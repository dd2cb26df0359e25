#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <utility>
#include <vector>

namespace brv {

/// Requests to the app's activity. One that the activity lacks does nothing, or answers false.
class BRVExtPlatform {
public:
    using TextPairs = std::vector<std::pair<std::string, std::string>>;

    /// The share event of a share that went through.
    static constexpr int kShareCompleted = 1;

    BRVExtPlatform() = delete;

    static void showAdBanner();
    static void hideAdBanner();
    static void loadAdInterstitial();
    static void showAdInterstitial();
    static bool availableAdInterstitial();
    static void showAdVideo();
    static bool availableAdVideo();

    /// The outcome comes in a later step, as a share event.
    static void share(const std::string& text);
    static void share(const std::string& text, const std::string& picturePath);
    static void sendEmail(const TextPairs& fields, const std::string& subject);
    static void openURL(const std::string& address);
    static void showLocalNotification(int id, int delaySeconds, const std::string& text);
    static void cancelLocalNotification(int id);

    static void setOnAdEventInterstitial(engine::Callback<int> callback);
    static void setOnAdEventVideo(engine::Callback<int> callback);
    static void setOnShareEventCallback(engine::Callback<int> callback);

    // The activity has nothing for these.
    static bool isNativeRateAvailable() { return false; }
    static void openNativeRate() {}
    static void cancelAllLocalNotifications() {}
    static bool hapticAvailable() { return false; }
    static void hapticVibrate(int /*strength*/) {}
    static void analytics_GameplayStart() {}
    static void analytics_GameplayEnd(int /*score*/) {}
};

} // namespace brv
