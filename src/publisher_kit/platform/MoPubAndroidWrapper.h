#pragma once

#include "engine/java/Java.h"

namespace OrvixInternal {

/// The Java plug-in that stands before the ad SDK. A call that cannot be resolved does nothing, and gives false.
class MoPubAndroidWrapper {
public:
    enum class ConsentStatus { Other = -1, Unknown, ExplicitNo };

    static constexpr engine::java::Class kJava{"com/orvix/MoPubPlugin"};

    MoPubAndroidWrapper() = delete;

    static void init(const std::string& unit) { kJava.call("initializeSdk", unit, "", "", ""); }
    static bool isSdkInitialized() { return kJava.call<bool>("isSdkInitialized"); }
    /// The plug-in has no use for this notice.
    static void didInitialized() {}

    static void initBanner(const std::string& unit) { kJava.call("createBannerAd", unit); }
    static void hideBanner() { kJava.call("destroyBannerAd"); }

    static void fetchInterstitial(const std::string& unit) { kJava.call("requestInterstitialAd", unit); }
    static bool hasInterstitial(const std::string& unit) { return kJava.call<bool>("hasInterstitialAd", unit); }
    static void showInterstitial(const std::string& unit) { kJava.call("showInterstitialAd", unit); }

    static void fetchRewarded(const std::string& unit) { kJava.call("requestRewardedAd", unit); }
    static bool hasRewarded(const std::string& unit) { return kJava.call<bool>("hasRewardedAd", unit); }
    static void showRewarded(const std::string& unit) { kJava.call("showRewardedAd", unit); }

    static bool isGdprApplicable() { return kJava.call<int>("gdprApplies") == 1; }
    static ConsentStatus currentConsentStatus();
    static void grantGdprConsent() { kJava.call("grantConsent"); }
    static void revokeGdprConsent() { kJava.call("revokeConsent"); }

    /// The plug-in's native method; for the game thread only. The second text goes into the analytics event, if the
    /// event has one; the other two are only logged.
    static void emitEvent(const std::string& name, const std::string& first = "", const std::string& second = "",
                          const std::string& third = "");

private:
    static void onReceivedEvent(const std::string& name, const std::string& detail);
};

} // namespace OrvixInternal
