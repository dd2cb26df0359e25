#pragma once

#include "engine/core/Callback.h"
#include "publisher_kit/OrvixConfig.h"

/// The publisher's kit: analytics events, remote configuration, ads and consent. For the game thread only.
class Orvix {
public:
    Orvix() = delete;

    // Start-up

    /// Starts the kit, which then waits for the platform, the remote configuration and the ad SDK in turn.
    static void init(const OrvixConfig& kitConfig);
    /// Runs the function at the end of start-up, or at once if that is over.
    static void runWhenInitialized(engine::Callback<> function);

    // Events

    static void trackEvent(const std::string& name, int param1 = 0, int param2 = 0);
    static void trackEvent(const std::string& name, const std::string& extra);

    // Remote configuration. A key that it does not hold reads as the fallback, else as zero or empty.

    static int getConfigInt(const std::string& key, int fallback = 0);
    static float getConfigFloat(const std::string& key, float fallback = 0);
    static std::string getConfigString(const std::string& key);
    /// The message in the device's language, else in English; an unknown code is returned as it is.
    static std::string getConfigLocalizedString(const std::string& code);

    // Ads. `onClosed` runs once, in a step after the ad has closed; it never runs for a place that is skipped.

    static void showBanner();
    static void hideBanner();
    /// Whether an interstitial is being shown.
    static bool showInterstitial(const std::string& place, engine::Callback<> onClosed = {});
    static bool isRewardedAvailable(const std::string& place);
    /// `onClosed` is told whether the reward was earned.
    static void showRewarded(const std::string& place, engine::Callback<bool> onClosed = {});

    // Consent

    static bool isGdprApplicable();
    static bool shouldShowGdprPopup();
    static void grantGdprConsent();
    static void revokeGdprConsent();

    static void showRateAppPopup();

    static inline OrvixConfig config;
    /// Empty until the platform is ready.
    static inline OrvixRuntimeInfo runtimeInfo;
    static inline bool isInitialized = false;

private:
    static void initRoutine();
    static void settleConsent();
    static void finishInit();
    /// Starts what needs the player's consent. Only the first call acts.
    static void initAfterGdpr();

    static inline std::vector<engine::Callback<>> onInitializedCallbacks;
};
