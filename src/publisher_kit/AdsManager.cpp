/*
 * Connects the game's requests for ads with the SDK and its events. init chooses the ad units, and
 * initAfterGDPR releases the banner and asks for the first ads, which a scheduled routine then
 * keeps supplied. A request to show an ad passes the pacing rules, stores its callback and place,
 * and goes to the SDK. The SDK's events later use that stored state to count the impression, ask
 * for the next ad and post the callback to the scheduler.
 */
#include "publisher_kit/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "publisher_kit/AnalyticsEvent.h"
#include "publisher_kit/Orvix.h"
#include "publisher_kit/RemoteConfig.h"
#include "publisher_kit/platform/MoPubAndroidWrapper.h"
#include "publisher_kit/platform/Platform.h"

using namespace engine;

namespace OrvixInternal {

namespace {

using Sdk = MoPubAndroidWrapper;

constexpr float kFetchPeriodSeconds = 0.5f;

/// The player may leave for the advertiser's page and not come back, so the event cannot wait for its batch.
void trackAndSend(const std::string& event, const std::string& extra) {
    Orvix::trackEvent(event, extra);
    AnalyticsEvent::analyticsEventRoutine();
}

} // namespace

AdsManager& AdsManager::getInstance() {
    static AdsManager instance;
    return instance;
}

AdsManager::AdsManager()
    : _interstitials({"interstitial", Sdk::hasInterstitial, Sdk::fetchInterstitial}),
      _videos({"rewarded", Sdk::hasRewarded, Sdk::fetchRewarded}) {
    // The routine captures this, which holds because the only instance is a static that lasts
    // until the program ends.
    Platform::runScheduled("orvix_ads_fetch", kFetchPeriodSeconds, [this] { fetchRoutine(); });
}

// A unit from the game's own configuration wins, and an empty one falls back to the remote value.
// The remote configuration is read at this moment, so its values must be there before the call.
void AdsManager::init(const OrvixConfig& config) {
    const auto choose = [](const std::string& own, const std::string& remote) { return own.empty() ? remote : own; };
    const RemoteConfig& remote = RemoteConfig::getInstance();
    bannerUnit = choose(config.bannerUnit, remote.banner_placement);
    _interstitials.setUnit(choose(config.interstitialUnit, remote.interstitial_placement));
    _videos.setUnit(choose(config.rewardedUnit, remote.rewarded_placement));
    Sdk::init(_videos.unit());
}

bool AdsManager::isSdkInitialized() const {
    return Sdk::isSdkInitialized();
}

void AdsManager::initAfterGDPR() {
    // Set before showBanner is called, which would otherwise only note the request again.
    initializedAfterGdpr = true;
    if (bannerRequested)
        showBanner();
    fetchInterstitial();
    fetchRewarded();
}

void AdsManager::showBanner() {
    if (!initializedAfterGdpr)
        bannerRequested = true;
    else if (RemoteConfig::getInstance().banner_disabled != 1 && !std::exchange(bannerShown, true))
        Sdk::initBanner(bannerUnit);
}

void AdsManager::hideBanner() {
    if (std::exchange(bannerShown, false))
        Sdk::hideBanner();
}

void AdsManager::fetchRoutine() {
    const RemoteConfig& remote = RemoteConfig::getInstance();
    // The watchdogs run first, so that a fetch they make due can go out in the same pass.
    _interstitials.runWatchdog(remote.watchdog_interstitial);
    _videos.runWatchdog(remote.watchdog_rewarded);
    _interstitials.fetchIfDue();
    _videos.fetchIfDue();
}

// True means that the SDK was asked to show the ad, and onClosed waits for the closing event. On
// false the callback is not kept and will not run.
bool AdsManager::showInterstitial(const std::string& place, Callback<> onClosed) {
    if (shouldSkipPlace(place))
        return false;
    if (!hasInterstitial()) {
        _pacing.trackPlaceEvent(place, "interstitial_not_loaded");
        return false;
    }
    _pacing.trackPlaceEvent(place, "interstitial_tag");
    // Stored before the SDK is called, so that an event raised from inside the call finds the
    // right callback and place.
    interstitialCallback = std::move(onClosed);
    interstitialPlace = place;
    Sdk::showInterstitial(_interstitials.unit());
    return true;
}

// Goes through the pacing rules like a real request, so it may track a skip and count towards a
// forced impression.
bool AdsManager::isRewardedAvailable(const std::string& place) {
    if (shouldSkipPlace(place))
        return false;
    const bool loaded = hasRewarded();
    if (!loaded)
        _pacing.trackPlaceEvent(place, "rewarded_not_loaded");
    return loaded;
}

// A place that is skipped returns before anything is stored, so onClosed does not run. Whether a
// video is loaded is not tested here; isRewardedAvailable tells that.
void AdsManager::showRewarded(const std::string& place, Callback<bool> onClosed) {
    if (shouldSkipPlace(place))
        return;
    _pacing.trackPlaceEvent(place, "rewarded_tag");
    // Whoever still waits for an earlier video is told that it did not pay, or would wait for ever.
    if (rewardedCallback)
        Director::getInstance().scheduler().post([displaced = rewardedCallback] { displaced(false); });
    rewardedCallback = std::move(onClosed);
    rewardedPlace = place;
    // A new flag for each video, not a reset of the old one, because a posted callback of the
    // previous video may still have to read its own.
    rewardGranted = std::make_shared<bool>(false);
    Sdk::showRewarded(_videos.unit());
}

void AdsManager::onInterstitialLoadedEvent() {
    _interstitials.onLoaded();
    log("AdsManager::onInterstitialLoadedEvent");
}

// The supply marks a new fetch as due, which the next pass of fetchRoutine picks up.
void AdsManager::onInterstitialFailedEvent(const std::string& detail) {
    _interstitials.onFailed(detail);
    log("AdsManager::onInterstitialFailedEvent");
}

void AdsManager::onInterstitialExpiredEvent() {
    log("AdsManager::onInterstitialExpiredEvent");
    fetchInterstitial();
}

void AdsManager::onInterstitialClickedEvent(const std::string& detail) {
    trackAndSend("interstitial_click", detail);
}

void AdsManager::onInterstitialShownEvent(const std::string& detail) {
    trackAndSend("interstitial_imp", detail);
    log("AdsManager::onInterstitialShownEvent");
    // Counted when the ad appears, not when it is requested, so an ad that fails to show does not
    // start a gap or use up the skip period.
    _pacing.countInterstitial(interstitialPlace);
    fetchInterstitial();
}

void AdsManager::onInterstitialClosedEvent() {
    log("AdsManager::onInterstitialClosedEvent");
    // The exchange empties the member, so one closing hands the callback over once, and posting
    // lets this event finish first.
    Director::getInstance().scheduler().post(std::exchange(interstitialCallback, nullptr));
    fetchInterstitial();
}

void AdsManager::onRewardedLoadedEvent() {
    _videos.onLoaded();
    log("AdsManager::onRewardedLoadedEvent");
}

void AdsManager::onRewardedFailedEvent(const std::string& detail) {
    _videos.onFailed(detail);
    log("AdsManager::onRewardedFailedEvent");
}

void AdsManager::onRewardedFailedToPlayEvent(const std::string& detail) {
    _videos.onFailed(detail);
    log("AdsManager::onRewardedFailedToPlayEvent");
}

void AdsManager::onRewardedExpiredEvent() {
    log("AdsManager::onRewardedExpiredEvent");
    fetchRewarded();
}

void AdsManager::onRewardedClickedEvent(const std::string& detail) {
    trackAndSend("rewarded_click", detail);
}

// The impression is counted with the reward, so a video that is left early does not affect the
// pacing.
void AdsManager::onRewardedReceivedRewardEvent(const std::string& detail) {
    trackAndSend("rewarded_imp", detail);
    *rewardGranted = true;
    _pacing.countReward(rewardedPlace);
    log("AdsManager::onRewardedReceivedRewardEvent");
}

// The posted function shares the flag instead of copying its value, so a reward reported after the
// closing event still counts if it arrives before the function runs.
void AdsManager::onRewardedClosedEvent() {
    log("AdsManager::onRewardedClosedEvent");
    // Taken out now, so that a video which starts before the callback runs, or from inside it, keeps its own.
    Director::getInstance().scheduler().post(
        [onClosed = std::exchange(rewardedCallback, nullptr), granted = rewardGranted] { onClosed(*granted); });
    fetchRewarded();
}

bool AdsManager::isGdprApplicable() const {
    return Sdk::isGdprApplicable();
}

bool AdsManager::shouldShowGdprPopup() const {
    return isGdprApplicable() && Sdk::currentConsentStatus() != Sdk::ConsentStatus::Other;
}

// With skipAdSdkConsent set, the SDK's own consent is left untouched, here and in
// revokeGdprConsent.
void AdsManager::grantGdprConsent() {
    if (!Orvix::config.skipAdSdkConsent)
        Sdk::grantGdprConsent();
}

void AdsManager::revokeGdprConsent() {
    if (!Orvix::config.skipAdSdkConsent)
        Sdk::revokeGdprConsent();
}

void AdsManager::onGamePaused() {
    log("AdsManager::onGamePaused");
    // A second pause without a resume between them stops here, so the callbacks run once for each
    // change of state.
    if (std::exchange(_gamePaused, true))
        return;
    log("AdsManager: pausing the engine");
    Director::getInstance().stopAnimation();
    for (const Callback<>& callback : onGamePausedCallbacks)
        callback();
}

void AdsManager::onGameResumed() {
    log("AdsManager::onGameResumed");
    // A resume that follows no pause is ignored. Otherwise the engine runs again before the
    // callbacks are called.
    if (!std::exchange(_gamePaused, false))
        return;
    log("AdsManager: resuming the engine");
    Director::getInstance().startAnimation();
    for (const Callback<>& callback : onGameResumedCallbacks)
        callback();
}

} // namespace OrvixInternal
