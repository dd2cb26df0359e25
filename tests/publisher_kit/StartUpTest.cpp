/*
 * Follows start-up from Orvix::init through the platform, the ad SDK and consent to the first ad
 * fetches. The routine polls until each stage is ready, and the log, the tracked events and the
 * service calls show how far it got. The last test covers the named jobs of Platform by
 * themselves.
 */
#include "publisher_kit/KitTest.h"
#include "publisher_kit/platform/MoPubAndroidWrapper.h"
#include "publisher_kit/platform/Platform.h"

using namespace OrvixInternal;
using namespace testing;

namespace {

using StartUpTest = test::KitTest;

// Matches the complete list, so a service started a second time fails the test.
auto servicesStartedOnce() {
    return ElementsAre("initTenjin T", "initGameAnalytics G S " + engine::Application::version());
}

TEST_F(StartUpTest, ItWaitsForThePlatformAndTheAdSdkThenRunsTheQueueOnce) {
    // Both flags are captured by reference, so changing one lets the waiting routine go on.
    bool platformReady = false;
    bool sdkReady = false;
    Platform::kJava.define("isReady", [&] { return platformReady; });
    MoPubAndroidWrapper::kJava.define("isSdkInitialized", [&] { return sdkReady; });

    std::string order;
    Orvix::runWhenInitialized([&] {
        order += "a";
        // Added while the queue is running, "b" runs at once and so comes before "c".
        Orvix::runWhenInitialized([&] { order += "b"; });
    });
    // An empty function has to be tolerated, as calling it would throw.
    Orvix::runWhenInitialized(std::function<void()>());
    Orvix::runWhenInitialized([&] { order += "c"; });
    Orvix::init(config);

    advance(0.5f);
    EXPECT_TRUE(logged("Orvix::initRoutine - waiting for Platform to be ready"));
    EXPECT_THAT(takeEvents(), IsEmpty());

    platformReady = true;
    advance(0.5f);
    EXPECT_TRUE(logged("Orvix::initRoutine - waiting for MoPub to init"));
    EXPECT_THAT(takeEvents(), ElementsAre("app_start"));
    EXPECT_THAT(Orvix::runtimeInfo, FieldsAre(_, "ad-id", "device-id", "Test OS", "Test model", "en"));
    EXPECT_EQ(order, "");

    sdkReady = true;
    advance(1);
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(takeEvents(), ElementsAre("gdpr_not_applicable", "interstitial_fetch", "rewarded_fetch"));
    EXPECT_THAT(kit.serviceCalls, servicesStartedOnce());
    // The routine has removed itself, so it cannot run the queue again.
    EXPECT_FALSE(director().scheduler().isScheduled("orvix_init_routine"));
}

TEST_F(StartUpTest, ServicesAndAdsWaitForConsentWhereTheLawAsksForIt) {
    kit.consentLawApplies = true;
    kit.start(*this, config);
    advance(3);
    EXPECT_THAT(takeEvents(), ElementsAre("app_start", "gdpr_applicable"));
    EXPECT_THAT(kit.serviceCalls, IsEmpty());
    EXPECT_TRUE(Orvix::shouldShowGdprPopup());

    Orvix::grantGdprConsent();
    EXPECT_FALSE(Orvix::shouldShowGdprPopup());
    Orvix::revokeGdprConsent();
    EXPECT_TRUE(Orvix::shouldShowGdprPopup());
    // The second grant is tracked like the first but must not start the services again.
    Orvix::grantGdprConsent();
    advance(1);
    EXPECT_THAT(takeEvents(), ElementsAre("gdpr_grant_consent", "gdpr_revoke_consent", "gdpr_grant_consent",
                                          "interstitial_fetch", "rewarded_fetch"));
    EXPECT_THAT(kit.serviceCalls, servicesStartedOnce());
}

TEST_F(StartUpTest, ConsentFromAnEarlierRunCountsAndCanBeKeptFromTheSdk) {
    kit.consentLawApplies = true;
    kit.consent = "explicit_yes";
    // With this set, revoking is tracked but the consent held by the SDK stays "explicit_yes".
    config.skipAdSdkConsent = true;
    kit.start(*this, config);
    Orvix::revokeGdprConsent();

    EXPECT_THAT(takeEvents(),
                ElementsAre("app_start", "gdpr_applicable", "gdpr_granted_earlier", "gdpr_revoke_consent"));
    EXPECT_THAT(kit.serviceCalls, servicesStartedOnce());
    EXPECT_EQ(kit.consent, "explicit_yes");

    // An answer of 2 does not count as the law applying.
    MoPubAndroidWrapper::kJava.define("gdprApplies", [] { return 2; });
    EXPECT_FALSE(Orvix::isGdprApplicable());
}

TEST_F(StartUpTest, AJobCanBeReplacedAndCanCancelItself) {
    std::string ran;
    Platform::runScheduled("job", 1, [&] { ran += "first"; });
    // The job cancels itself and then still reads its captured word, so it has to outlive its own
    // removal. Forty characters are too many for the string's internal buffer, which puts them on
    // the heap.
    Platform::runScheduled("job", 1, [&ran, word = std::string(40, 'x')] {
        Platform::cancelScheduled("job");
        ran += word;
    });
    // Running a job by name does not wait for its delay. The second "job" finds nothing, since the
    // first run cancelled it.
    for (const char* name : {"unknown", "job", "job"})
        Platform::execScheduled(name);
    EXPECT_EQ(ran, std::string(40, 'x'));
}

} // namespace
