#pragma once

#include "engine/core/Callback.h"
#include "publisher_kit/AdPacing.h"
#include "publisher_kit/AdSupply.h"
#include "publisher_kit/OrvixConfig.h"

namespace OrvixInternal {

/// Drives the ad SDK: keeps ads loaded, shows them where the pacing allows, and reports what becomes of them.
class AdsManager {
public:
    /// The first call starts the fetch job, and the clock of the pacing rules.
    static AdsManager& getInstance();

    /// Starts the SDK, once the remote configuration is ready.
    void init(const OrvixConfig& config);
    bool isSdkInitialized() const;
    /// Starts the ads, once consent allows them.
    void initAfterGDPR();

    /// Before `initAfterGDPR`, the request is only remembered.
    void showBanner();
    void hideBanner();

    bool hasInterstitial() const { return _interstitials.isLoaded(); }
    bool hasRewarded() const { return _videos.isLoaded(); }
    void fetchInterstitial() { _interstitials.makeFetchDue(); }
    void fetchRewarded() { _videos.makeFetchDue(); }

    bool shouldSkipPlace(const std::string& place) { return _pacing.shouldSkipPlace(place); }
    bool showInterstitial(const std::string& place, engine::Callback<> onClosed);
    bool isRewardedAvailable(const std::string& place);
    /// Does not ask whether a video is loaded.
    void showRewarded(const std::string& place, engine::Callback<bool> onClosed);

    // The SDK's events. `detail` becomes the extra text of the analytics event.
    void onInterstitialLoadedEvent();
    void onInterstitialFailedEvent(const std::string& detail);
    void onInterstitialExpiredEvent();
    void onInterstitialClickedEvent(const std::string& detail);
    void onInterstitialShownEvent(const std::string& detail);
    void onInterstitialClosedEvent();
    void onRewardedLoadedEvent();
    void onRewardedFailedEvent(const std::string& detail);
    void onRewardedFailedToPlayEvent(const std::string& detail);
    void onRewardedExpiredEvent();
    void onRewardedClickedEvent(const std::string& detail);
    void onRewardedReceivedRewardEvent(const std::string& detail);
    void onRewardedClosedEvent();

    bool isGdprApplicable() const;
    bool shouldShowGdprPopup() const;
    void grantGdprConsent();
    void revokeGdprConsent();

    // For a host whose ads cover the game: each stops or restarts the engine, then runs its callbacks.
    void onGamePaused();
    void onGameResumed();
    std::vector<engine::Callback<>> onGamePausedCallbacks;
    std::vector<engine::Callback<>> onGameResumedCallbacks;

private:
    AdsManager();

    void fetchRoutine();

    AdPacing _pacing;
    AdSupply _interstitials;
    AdSupply _videos;

    std::string bannerUnit;
    bool initializedAfterGdpr = false;
    bool bannerRequested = false;
    bool bannerShown = false;

    // Of the ad that was shown last.
    std::string interstitialPlace;
    engine::Callback<> interstitialCallback;
    std::string rewardedPlace;
    engine::Callback<bool> rewardedCallback;
    /// Each video has its own, shared with its close callback: an SDK may report the reward just after the close.
    std::shared_ptr<bool> rewardGranted = std::make_shared<bool>(false);

    bool _gamePaused = false;
};

} // namespace OrvixInternal
