#include "desktop/java/AdPlugin.h"

#include "engine/scene/Director.h"
#include "engine/scene/Weak.h"
#include "engine/services/UserDefaults.h"
#include "publisher_kit/platform/MoPubAndroidWrapper.h"
#include "toolkit/core/FakeAd.h"

using namespace engine;
using OrvixInternal::MoPubAndroidWrapper;

namespace desktop {

namespace {

using Text = const std::string&;

constexpr java::Class kPlugin = MoPubAndroidWrapper::kJava;
constexpr const char* kWatchJob = "desktop_video";
constexpr const char* kConsentKey = "desktop_ad_consent";

enum Consent { NotAsked, Granted, Revoked };

Scheduler& scheduler() {
    return Director::getInstance().scheduler();
}

/// Or the back key would work the screen that the video hides.
void swallowKeys(Node* video) {
    InputListener& listener = video->addInputListener();
    listener.onKeyPressed = listener.onKeyReleased = [](KeyEvent& event) { event.stopped = true; };
}

/// Plays the placeholder. Once loaded it stays so, which lets a screen offer the next video as soon as one closes.
class VideoPlayer {
public:
    bool hasVideo() const { return _loaded && !isPlaying(); }

    void load(Text unit) {
        _loaded = true;
        MoPubAndroidWrapper::emitEvent("EmitRewardedVideoLoadedEvent", unit);
    }

    /// Every video ends with its close event, however it went. A request during one joins it.
    void show(Text unit) {
        if (isPlaying())
            return;
        if (_loaded)
            brv::setFakeAd(brv::FAKE_AD_TYPE::VIDEO, true);
        const Weak<Node> video = brv::findFakeAd(brv::FAKE_AD_TYPE::VIDEO);
        if (!video) {
            MoPubAndroidWrapper::emitEvent("EmitRewardedVideoFailedToPlayEvent", unit, "no video");
            close(unit);
            return;
        }

        swallowKeys(video);
        const Weak<Node> scene = video->getParent();
        scheduler().schedule(kWatchJob, 0, [video, scene, unit](float) {
            if (video)
                return;
            // If it went with its scene, it was cut short.
            if (scene)
                MoPubAndroidWrapper::emitEvent("EmitRewardedVideoReceivedRewardEvent", unit);
            close(unit);
        });
    }

private:
    static bool isPlaying() { return scheduler().isScheduled(kWatchJob); }

    static void close(Text unit) {
        scheduler().unschedule(kWatchJob);
        MoPubAndroidWrapper::emitEvent("EmitRewardedVideoClosedEvent", unit);
    }

    bool _loaded = false;
};

void defineVideos(bool available) {
    const auto player = std::make_shared<VideoPlayer>();
    // With no videos the request goes unanswered: a failure would only make the kit ask again every second.
    kPlugin.define("requestRewardedAd", [player, available](Text unit) {
        if (available)
            player->load(unit);
    });
    kPlugin.define("hasRewardedAd", [player](Text) { return player->hasVideo(); });
    kPlugin.define("showRewardedAd", [player](Text unit) { player->show(unit); });
}

void defineNoOtherAds() {
    for (const char* request : {"createBannerAd", "requestInterstitialAd", "showInterstitialAd"})
        kPlugin.define(request, [](Text) {});
    kPlugin.define("destroyBannerAd", [] {});
    kPlugin.define("hasInterstitialAd", [](Text) { return false; });
}

void rememberConsent(Consent consent) {
    UserDefaults::getInstance().setInteger(kConsentKey, consent);
    UserDefaults::getInstance().flush();
}

std::string consentState() {
    switch (UserDefaults::getInstance().getInteger(kConsentKey, NotAsked)) {
    case Granted: return "explicit_yes";
    case Revoked: return "explicit_no";
    default: return "unknown";
    }
}

void defineConsent(bool lawApplies) {
    kPlugin.define("gdprApplies", [lawApplies] { return lawApplies ? 1 : 0; });
    kPlugin.define("getPersonalInfoConsentState", consentState);
    kPlugin.define("grantConsent", [] { rememberConsent(Granted); });
    kPlugin.define("revokeConsent", [] { rememberConsent(Revoked); });
}

} // namespace

void installAdPlugin(AdOptions options) {
    kPlugin.define("initializeSdk", [](Text, Text, Text, Text) {});
    kPlugin.define("isSdkInitialized", [] { return true; });
    defineVideos(options.videosAvailable);
    defineNoOtherAds();
    defineConsent(options.consentLawApplies);
}

} // namespace desktop
