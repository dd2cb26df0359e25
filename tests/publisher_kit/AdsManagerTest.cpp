/*
 * Drives AdsManager through the public Orvix calls and checks callbacks, SDK calls and tracked
 * events. Banner and interstitial calls end in the recorders set up by the fixture, while the
 * scripted kit plays the rewarded videos. SDK events are emitted by hand, and their callbacks
 * reach the game only in a later step, so most tests emit first, then step, then look at the
 * results. Pacing takes part too, through the places and groups in the embedded configuration.
 */
#include "publisher_kit/AdsManager.h"

#include "publisher_kit/KitTest.h"
#include "publisher_kit/RemoteConfig.h"
#include "publisher_kit/platform/MoPubAndroidWrapper.h"

using namespace OrvixInternal;
using namespace testing;
using Outcome = test::ScriptedAds::Outcome;
using Sdk = MoPubAndroidWrapper;

namespace {

class AdsManagerTest : public test::KitTest {
protected:
    // The recorders only note a call, so a request brings no ad by itself; a test has to emit the
    // event that would follow.
    AdsManagerTest() {
        for (const std::string method :
             {"createBannerAd", "requestInterstitialAd", "requestRewardedAd", "showInterstitialAd"})
            Sdk::kJava.define(method,
                              [this, method](const std::string& unit) { calls.push_back(method + " " + unit); });
        Sdk::kJava.define("destroyBannerAd", [this] { calls.emplace_back("destroyBannerAd"); });
        Sdk::kJava.define("hasInterstitialAd", [this](const std::string&) { return interstitialLoaded; });
        // The unit from the app's own configuration wins over the remote "interstitial_placement",
        // which is why the tests expect "own" and not "i".
        config.interstitialUnit = "own";
    }

    /// Up to and including the first fetches.
    void start() {
        startWith(
            R"({"ads_settings": {"banner_placement": "b", "interstitial_placement": "i", "rewarded_placement": "r"},
                      "ads_groups": [{"group": "g", "skip_after_interstitial": 1, "skip_after_rewarded": 1}],
                      "ads_places": [{"place": "p", "status": "always"}, {"place": "off", "status": "off"},
                                     {"place": "paced", "status": "skip", "group": "g"}]})");
        // Two seconds cover the first fetches and also outlast the one-second gaps of group "g",
        // so "paced" is open when a test begins.
        advance(2);
        logLines.clear();
    }

    // Adds an entry on each call, so a callback that ran twice, or in the wrong order, shows up in
    // the results.
    engine::Callback<bool> note(const std::string& video) {
        return [this, video](bool paid) { results.push_back(video + (paid ? " paid" : " unpaid")); };
    }

    // Read at the moment the SDK is asked, so a test can change it midway.
    bool interstitialLoaded = false;
    // Keeps the fetches made during start(), unless the test clears it.
    std::vector<std::string> calls;
    std::vector<std::string> results;
};

TEST_F(AdsManagerTest, AVideoReportsOnceInALaterStepWhetherItPaid) {
    start();
    for (const Outcome outcome : {Outcome::Pays, Outcome::ClosedEarly, Outcome::Fails}) {
        const std::size_t before = results.size();
        kit.outcome = outcome;
        Orvix::showRewarded("p", note("video"));
        // An extra close event must not lead to a second report: three videos give exactly three
        // results.
        Sdk::emitEvent("EmitRewardedVideoClosedEvent");
        EXPECT_THAT(results, SizeIs(before));
        step();
    }
    // A place that is off shows no video and drops its callback, so "skipped" does not appear in
    // the results.
    Orvix::showRewarded("off", note("skipped"));
    step();

    EXPECT_THAT(results, ElementsAre("video paid", "video unpaid", "video unpaid"));
    EXPECT_EQ(kit.videosShown, 3);
    EXPECT_THAT(takeEvents(),
                ElementsAre("rewarded_tag:p", "rewarded_imp", "rewarded_error:scripted failure", "ads_off:off"));
}

TEST_F(AdsManagerTest, VideosThatFollowHardOnEachOtherKeepTheirOwnCallbacksAndRewards) {
    start();
    // The callback shows another video while the second one's report is still due. The third
    // stalls, so it cannot end before the events below.
    Orvix::showRewarded("p", [this](bool paid) {
        note("first")(paid);
        kit.outcome = Outcome::Stalls;
        Orvix::showRewarded("p", note("third"));
    });
    kit.outcome = Outcome::ClosedEarly;
    Orvix::showRewarded("p", note("second"));
    advance(1);

    // The reward arrives after the close but before the step that reports, so the third video
    // still counts as paid.
    Sdk::emitEvent("EmitRewardedVideoClosedEvent");
    Sdk::emitEvent("EmitRewardedVideoReceivedRewardEvent");
    step();
    EXPECT_THAT(results, ElementsAre("first paid", "second unpaid", "third paid"));
}

TEST_F(AdsManagerTest, AVideoThatIsOvertakenBeforeItEndsReportsThatItDidNotPay) {
    start();
    kit.outcome = Outcome::Stalls;
    Orvix::showRewarded("p", note("first"));
    Orvix::showRewarded("p", note("second"));
    // Only the newest video can still be finished; the first was settled as unpaid when the second
    // overtook it.
    kit.finish(Outcome::Pays);
    step();
    EXPECT_THAT(results, ElementsAre("first unpaid", "second paid"));
}

TEST_F(AdsManagerTest, AVideoIsAvailableWhenLoadedAndNotHeldBackByTheLastReward) {
    start();
    kit.videoAvailable = false;
    EXPECT_FALSE(Orvix::isRewardedAvailable("paced"));
    kit.videoAvailable = true;
    EXPECT_TRUE(Orvix::isRewardedAvailable("paced"));
    // The reward is earned at "p", yet it starts the gap for "paced" as well, because rewards
    // count across places.
    Orvix::showRewarded("p");
    EXPECT_FALSE(Orvix::isRewardedAvailable("paced"));
    EXPECT_THAT(takeEvents(),
                ElementsAre("rewarded_not_loaded:paced", "rewarded_tag:p", "rewarded_imp", "ads_skip:paced"));
}

TEST_F(AdsManagerTest, AnInterstitialCallsBackOnlyIfItWasShown) {
    start();
    EXPECT_FALSE(Orvix::showInterstitial("paced", [] { ADD_FAILURE(); }));
    interstitialLoaded = true;
    int closed = 0;
    EXPECT_TRUE(Orvix::showInterstitial("paced", [&] { ++closed; }));
    Sdk::emitEvent("EmitInterstitialShownEvent", "unit", "network");
    // This refusal comes from pacing, as the ad is loaded. It must leave the callback of the
    // interstitial on screen in place, which is checked by the count of closes below.
    EXPECT_FALSE(Orvix::showInterstitial("paced", [] { ADD_FAILURE(); }));
    EXPECT_THAT(takeEvents(), ElementsAre("interstitial_not_loaded:paced", "interstitial_tag:paced",
                                          "interstitial_imp:network", "ads_skip:paced"));

    // Two dismissals make one callback, and not before the next step.
    Sdk::emitEvent("EmitInterstitialDismissedEvent");
    Sdk::emitEvent("EmitInterstitialDismissedEvent");
    EXPECT_EQ(closed, 0);
    step();
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(calls, ElementsAre("requestInterstitialAd own", "showInterstitialAd own"));
}

TEST_F(AdsManagerTest, EachSdkEventIsTrackedAndClicksAndImpressionsAreSentAtOnce) {
    start();
    // Each row holds the SDK event, the tracked name and whether the batch leaves at once. The
    // detail is taken from the second argument; being "%s", it also shows that SDK text is not
    // expanded as a format.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"EmitInterstitialLoadedEvent", "interstitial_loaded", false},
        {"EmitInterstitialFailedEvent", "interstitial_error:%s", false},
        {"EmitInterstitialShownEvent", "interstitial_imp:%s", true},
        {"EmitInterstitialClickedEvent", "interstitial_click:%s", true},
        {"EmitRewardedVideoLoadedEvent", "rewarded_loaded", false},
        {"EmitRewardedVideoFailedEvent", "rewarded_error:%s", false},
        {"EmitRewardedVideoFailedToPlayEvent", "rewarded_error:%s", false},
        {"EmitRewardedVideoReceivedRewardEvent", "rewarded_imp:%s", true},
        {"EmitRewardedVideoClickedEvent", "rewarded_click:%s", true}};
    for (const auto& [name, tracked, sent] : cases) {
        Sdk::emitEvent(name, "first", "%s", "third");
        EXPECT_EQ(logged("sending events"), sent) << name;
        EXPECT_THAT(takeEvents(), ElementsAre(tracked));
    }

    // This event is known but not tracked, so it leaves just the one log line matched by the
    // wildcard. The next name differs only in case and is unknown.
    Sdk::emitEvent("EmitSdkInitializedEvent");
    Sdk::emitEvent("emitinterstitialloadedevent", "a", "b", "c");
    EXPECT_THAT(logLines, ElementsAre(_, "Recieved event emitinterstitialloadedevent a b c",
                                      "Unknown event from MoPub emitinterstitialloadedevent"));
}

TEST_F(AdsManagerTest, TheWatchdogRepeatsAFetchThatBroughtNothing) {
    kit.videoAvailable = false;
    start();
    RemoteConfig::getInstance().watchdog_rewarded = 10;
    calls.clear();

    // The first fetch was made in second 1, and it is now second 2.3.
    advance(9.5f);
    EXPECT_THAT(takeEvents(), IsEmpty());
    // At 11.8 seconds the fetch was ten whole seconds old, which does not yet exceed the limit of
    // 10. At 12.8 it does, and the fetch is repeated.
    advance(1);
    EXPECT_THAT(takeEvents(), ElementsAre("rewarded_watchdog", "rewarded_fetch"));

    advance(7);
    kit.videoAvailable = true;
    Sdk::emitEvent("EmitRewardedVideoLoadedEvent");
    // The parameter is the whole seconds from the repeated fetch to the load.
    EXPECT_EQ(trackedEvents(*this, "rewarded_loaded").at(0).param1, 7);
    // Thirty seconds exceed the limit three times over, but a loaded video stops the watchdog, so
    // the repeat stays the only request.
    advance(30);
    EXPECT_THAT(calls, ElementsAre("requestRewardedAd r"));
}

TEST_F(AdsManagerTest, AFetchThatFailsOnTheSpotIsRepeatedOnceASecondEvenAfterTheClockIsSetBack) {
    int fetches = 0;
    // The failure arrives before the request has returned, so a retry made directly from the event
    // would recurse without end.
    Sdk::kJava.define("requestInterstitialAd", [&](const std::string&) {
        ++fetches;
        Sdk::emitEvent("EmitInterstitialFailedEvent");
    });
    start();
    // If the next fetch were due at a fixed calendar time, none would come for an hour.
    shiftCalendar(-3600);
    fetches = 0;
    advance(10);
    EXPECT_NEAR(fetches, 10, 1);
}

TEST_F(AdsManagerTest, TheBannerWaitsForConsentAndCanBeDisabled) {
    kit.consentLawApplies = true;
    start();
    Orvix::showBanner();
    Orvix::hideBanner();
    EXPECT_THAT(calls, IsEmpty());

    Orvix::grantGdprConsent();
    Orvix::showBanner();
    Orvix::hideBanner();
    // Consent is in place by now, so only this switch can stop the second banner. Hiding a banner
    // that was not shown makes no SDK call either.
    RemoteConfig::getInstance().banner_disabled = 1;
    Orvix::showBanner();
    Orvix::hideBanner();
    EXPECT_THAT(calls, ElementsAre("createBannerAd b", "destroyBannerAd"));
}

TEST_F(AdsManagerTest, PausingAndResumingActOnlyOnAChange) {
    AdsManager& ads = AdsManager::getInstance();
    // Notes the state as the callback sees it: the director has already stopped or restarted by
    // then.
    const auto noteState = [this] { calls.emplace_back(director().isAnimating() ? "running" : "stopped"); };
    ads.onGamePausedCallbacks.emplace_back(noteState);
    ads.onGameResumedCallbacks.emplace_back(noteState);
    ads.onGameResumed();
    ads.onGamePaused();
    ads.onGamePaused();
    ads.onGameResumed();
    EXPECT_THAT(calls, ElementsAre("stopped", "running"));
}

} // namespace
