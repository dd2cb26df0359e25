/*
 * Replaces the Java side of the ads plugin with lambdas that answer from this object's fields. A
 * test sets the fields, and the game's calls read them at the time of the call. Showing a video
 * plays no video: it counts the call and sends the closing events at once through `finish`.
 */
#include "support/ScriptedAds.h"

#include "publisher_kit/platform/MoPubAndroidWrapper.h"

using OrvixInternal::MoPubAndroidWrapper;

namespace test {

ScriptedAds::ScriptedAds() {
    using Text = const std::string&;
    const engine::java::Class plugin = MoPubAndroidWrapper::kJava;

    plugin.define("initializeSdk", [](Text, Text, Text, Text) {});
    plugin.define("isSdkInitialized", [] { return true; });

    // Interstitials are never on offer; only rewarded videos can be had.
    plugin.define("hasInterstitialAd", [](Text) { return false; });
    plugin.define("requestInterstitialAd", [](Text) {});
    plugin.define("hasRewardedAd", [this](Text) { return videoAvailable; });
    plugin.define("requestRewardedAd", [](Text) {});
    plugin.define("showRewardedAd", [this](Text) {
        ++videosShown;
        // With no video available, showing one fails, whatever `outcome` says.
        finish(videoAvailable ? outcome : Outcome::Fails);
    });

    plugin.define("gdprApplies", [this] { return consentLawApplies ? 1 : 0; });
    plugin.define("getPersonalInfoConsentState", [this] { return consent; });
    plugin.define("grantConsent", [this] { consent = "explicit_yes"; });
    plugin.define("revokeConsent", [this] { consent = "explicit_no"; });
}

// The reward or the failure is sent before the closing, so the game knows the result when the
// video closes. A stall sends nothing, which leaves the game waiting.
void ScriptedAds::finish(Outcome ending) {
    if (ending == Outcome::Pays)
        MoPubAndroidWrapper::emitEvent("EmitRewardedVideoReceivedRewardEvent");
    if (ending == Outcome::Fails)
        MoPubAndroidWrapper::emitEvent("EmitRewardedVideoFailedToPlayEvent", "", "scripted failure");
    if (ending != Outcome::Stalls)
        MoPubAndroidWrapper::emitEvent("EmitRewardedVideoClosedEvent");
}

} // namespace test
