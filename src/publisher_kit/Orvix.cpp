/*
 * Brings the kit up step by step and gives the game one front for events, configuration, ads and
 * consent. A job that runs ten times a second moves start-up through its states, since each stage
 * needs what the one before it has produced. Once the ad SDK is ready, consent is settled, the
 * waiting callbacks run and the job is cancelled. The remaining methods mostly pass their calls on
 * to the analytics, configuration, ads and platform classes.
 */
#include "publisher_kit/Orvix.h"

#include "engine/core/Log.h"
#include "publisher_kit/AdsManager.h"
#include "publisher_kit/AnalyticsEvent.h"
#include "publisher_kit/RemoteConfig.h"
#include "publisher_kit/platform/Platform.h"

#include <utility>

using namespace engine;
using namespace OrvixInternal;

namespace {

// The job is started and cancelled by this name, so both calls must use the same one.
constexpr const char* kInitJob = "orvix_init_routine";
constexpr float kInitPeriodSeconds = 0.1f;

// Listed in the order they are passed through. Each state names what is awaited, and is left only
// when that has come.
enum class InitState { NotStarted, AwaitingPlatform, AwaitingConfig, AwaitingAdSdk, Done };

InitState initState = InitState::NotStarted;
// Set by the first initAfterGdpr and never cleared, so the consent-bound services start once per
// run.
bool wasInitAfterGDPR = false;

// A snapshot, taken once the platform reports ready; later changes on the device do not reach
// runtimeInfo through it.
OrvixRuntimeInfo askPlatform() {
    OrvixRuntimeInfo info;
    info.appVersion = Platform::getApplicationVersion();
    info.idfa = Platform::getIdfa();
    info.idfv = Platform::getIdfv();
    info.deviceModel = Platform::getDeviceModel();
    info.deviceOs = Platform::getDeviceOs();
    info.language = Platform::getLanguage();
    return info;
}

/// Passes `done` on, and logs what start-up is still waiting for when it is false.
bool waitedFor(const std::string& what, bool done) {
    if (!done)
        log("Orvix::initRoutine - waiting for " + what);
    return done;
}

} // namespace

// The configuration is stored first because the scheduled steps read it. The state must leave
// NotStarted, or initRoutine would do nothing.
void Orvix::init(const OrvixConfig& kitConfig) {
    log("Orvix::init");
    config = kitConfig;
    initState = InitState::AwaitingPlatform;
    Platform::init();
    Platform::runScheduled(kInitJob, kInitPeriodSeconds, initRoutine);
}

// Takes at most one step per call, so start-up needs at least three calls even when nothing has to
// be waited for.
void Orvix::initRoutine() {
    switch (initState) {
    case InitState::AwaitingPlatform:
        if (waitedFor("Platform to be ready", Platform::isReady())) {
            // Must come before the next three calls: the configuration request puts the app
            // version and device identifier in its address, and every event carries these facts.
            runtimeInfo = askPlatform();
            RemoteConfig::getInstance().init();
            AnalyticsEvent::init(config);
            trackEvent("app_start");
            initState = InitState::AwaitingConfig;
        }
        break;
    case InitState::AwaitingConfig:
        if (waitedFor("RemoteConfig to init", RemoteConfig::getInstance().ready)) {
            // Waits for `ready` because the remote configuration supplies the ad units and the
            // pacing rules.
            AdsManager::getInstance().init(config);
            initState = InitState::AwaitingAdSdk;
        }
        break;
    case InitState::AwaitingAdSdk:
        if (waitedFor("MoPub to init", AdsManager::getInstance().isSdkInitialized())) {
            // Consent goes first, so that when no popup is needed the ads have been started before
            // the game's callbacks run.
            settleConsent();
            finishInit();
        }
        break;
    case InitState::NotStarted:
    case InitState::Done: break;
    }
}

// When the popup is still needed, nothing is started here and grantGdprConsent does it later.
// Start-up finishes all the same, so isInitialized does not mean that the ads have been started.
void Orvix::settleConsent() {
    if (!isGdprApplicable()) {
        trackEvent("gdpr_not_applicable");
        initAfterGdpr();
        return;
    }
    trackEvent("gdpr_applicable");
    if (!shouldShowGdprPopup()) {
        trackEvent("gdpr_granted_earlier");
        initAfterGdpr();
    }
}

void Orvix::finishInit() {
    initState = InitState::Done;
    // Set before the callbacks run: one that calls runWhenInitialized then has its function run at
    // once, instead of growing the vector during this loop.
    isInitialized = true;
    Platform::cancelScheduled(kInitJob);
    for (const Callback<>& function : onInitializedCallbacks)
        function();
    log("Orvix::initRoutine - DONE");
}

void Orvix::initAfterGdpr() {
    // exchange returns the old value: false on the first call, which goes on, and true on later
    // ones, which stop here.
    if (std::exchange(wasInitAfterGDPR, true))
        return;
    Platform::initTenjin(config.tenjinKey);
    Platform::initGameAnalytics(config.gameAnalyticsGameKey, config.gameAnalyticsSecretKey, runtimeInfo.appVersion);
    AdsManager::getInstance().initAfterGDPR();
}

void Orvix::runWhenInitialized(Callback<> function) {
    if (isInitialized)
        function();
    else
        onInitializedCallbacks.push_back(std::move(function));
}

// Until the platform is ready, runtimeInfo is empty, and an event tracked then keeps its empty
// device fields.
void Orvix::trackEvent(const std::string& name, int param1, int param2) {
    AnalyticsEvent::trackEvent(runtimeInfo, name, param1, param2);
}

void Orvix::trackEvent(const std::string& name, const std::string& extra) {
    AnalyticsEvent::trackEvent(runtimeInfo, name, extra);
}

// Until a configuration has been taken over, the maps behind this getter and the next three are
// empty: numbers read as the fallback, strings as empty, and a message code as itself.
int Orvix::getConfigInt(const std::string& key, int fallback) {
    return RemoteConfig::getInstance().getConfigInt(key, fallback);
}

float Orvix::getConfigFloat(const std::string& key, float fallback) {
    return RemoteConfig::getInstance().getConfigFloat(key, fallback);
}

std::string Orvix::getConfigString(const std::string& key) {
    return RemoteConfig::getInstance().getConfigString(key);
}

std::string Orvix::getConfigLocalizedString(const std::string& code) {
    return RemoteConfig::getInstance().getConfigLocalizedString(code);
}

void Orvix::showBanner() {
    AdsManager::getInstance().showBanner();
}

void Orvix::hideBanner() {
    AdsManager::getInstance().hideBanner();
}

bool Orvix::showInterstitial(const std::string& place, Callback<> onClosed) {
    return AdsManager::getInstance().showInterstitial(place, std::move(onClosed));
}

bool Orvix::isRewardedAvailable(const std::string& place) {
    return AdsManager::getInstance().isRewardedAvailable(place);
}

void Orvix::showRewarded(const std::string& place, Callback<bool> onClosed) {
    AdsManager::getInstance().showRewarded(place, std::move(onClosed));
}

bool Orvix::isGdprApplicable() {
    return AdsManager::getInstance().isGdprApplicable();
}

bool Orvix::shouldShowGdprPopup() {
    return AdsManager::getInstance().shouldShowGdprPopup();
}

// The consent is recorded before initAfterGdpr starts the ads. If they were started earlier, only
// the consent is passed on.
void Orvix::grantGdprConsent() {
    trackEvent("gdpr_grant_consent");
    AdsManager::getInstance().grantGdprConsent();
    initAfterGdpr();
}

// Leaves wasInitAfterGDPR alone, so a grant after a revoke does not start the services a second
// time.
void Orvix::revokeGdprConsent() {
    trackEvent("gdpr_revoke_consent");
    AdsManager::getInstance().revokeGdprConsent();
}

void Orvix::showRateAppPopup() {
    Platform::showRateAppPopup();
}
