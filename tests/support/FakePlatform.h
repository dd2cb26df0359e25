#pragma once

#include "publisher_kit/RemoteConfig.h"
#include "publisher_kit/platform/MoPubAndroidWrapper.h"
#include "toolkit/core/BRVExtPlatformAndroid.h"

namespace test {

/// Stands in for the Java side of a screen that is tested without the whole game: the activity and the ad plug-in.
class FakePlatform {
public:
    struct Share {
        std::string text;
        std::string path;
    };

    FakePlatform() {
        using Text = const std::string&;
        const auto& activity = brv::BRVExtPlatformAndroid::kActivity;
        activity.define("openURL", [this](Text address) { pages.push_back(address); });
        activity.define("share", [this](Text text, Text path) { shares.push_back({text, path}); });
        activity.define("sendEmail", [this](const engine::java::TextMap& fields, Text, Text) { mail = fields; });

        Ads::kJava.define("hasRewardedAd", [](Text) { return true; });
        Ads::kJava.define("showRewardedAd", [this](Text) { ++videosStarted; });
        Ads::kJava.define("gdprApplies", [this] { return consentLawApplies ? 1 : 0; });
        Ads::kJava.define("grantConsent", [this] { consented = true; });
        Ads::kJava.define("revokeConsent", [this] { consented = false; });
    }
    FakePlatform(const FakePlatform&) = delete;

    /// At first no placement has a video.
    static void offerVideo(const std::string& placement) {
        OrvixInternal::RemoteConfig::getInstance().adsPlaces[placement] = {.place = placement, .status = "always"};
    }

    /// The game hears of it in its next step.
    static void endVideo(bool watchedToTheEnd) {
        if (watchedToTheEnd)
            Ads::emitEvent("EmitRewardedVideoReceivedRewardEvent");
        Ads::emitEvent("EmitRewardedVideoClosedEvent");
    }

    std::vector<std::string> pages;
    std::vector<Share> shares;
    engine::java::TextMap mail;
    int videosStarted = 0;
    bool consentLawApplies = false;
    bool consented = false;

private:
    using Ads = OrvixInternal::MoPubAndroidWrapper;
};

} // namespace test
