/*
 * Exercises the calls between the native code and Java on a running virtual machine. A Java
 * launcher starts one test at a time through the exported function below. On the Java side a
 * recorder notes the requests it receives, and the tests take that record and compare it with the
 * expected names, arguments and order. Events also travel the other way, from the activity into
 * callbacks registered here. When a test ends, the fixture checks that no local references were
 * left behind.
 */
#include "engine/java/Jni.h"
#include "engine/services/Application.h"
#include "publisher_kit/Orvix.h"
#include "publisher_kit/platform/MoPubAndroidWrapper.h"
#include "publisher_kit/platform/Platform.h"
#include "support/EngineTest.h"
#include "support/TrackedEvents.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/core/BRVExtPlatformAndroid.h"

#include <sstream>

using namespace engine;
using namespace testing;
using brv::BRVExtPlatform;
using OrvixInternal::Platform;

// The name must match the Java class Launcher and its static native method. Counting the successes
// matters: a filter that matches no test still makes RUN_ALL_TESTS return 0, so a misspelt name
// would otherwise pass.
extern "C" JNIEXPORT jboolean JNICALL Java_Launcher_passes(JNIEnv* env, jclass, jstring test) {
    InitGoogleMock();
    GTEST_FLAG_SET(filter, java::jni::toText(env, test));
    return RUN_ALL_TESTS() == 0 && UnitTest::GetInstance()->successful_test_count() == 1;
}

namespace {

constexpr java::Class kCalls{"com/vantorra/tarno/Calls"};

class VirtualMachineTest : public test::EngineTest {
protected:
    // The destructor runs after the test body, so references left by any call in the test are
    // counted, and a failure here still fails the test.
    ~VirtualMachineTest() override { EXPECT_EQ(kCalls.call<int>("countSurvivors"), 0) << "leaked local references"; }

    // Returns the calls recorded since the last take, one per line, so each expectation lists just
    // the newest ones. An argument containing a line break would be split into two entries.
    static std::vector<std::string> takeCalls() {
        std::istringstream text(kCalls.call<std::string>("take"));
        std::vector<std::string> calls;
        for (std::string line; std::getline(text, line);)
            calls.push_back(line);
        return calls;
    }

    // Each round lets Java run its scheduled jobs and then gives the engine a second to react, so
    // a job set up in one round can run in the next.
    void tickJobs(int times) {
        for (int i = 0; i < times; ++i) {
            Platform::kJava.call("tick");
            step(1);
        }
    }

    const std::string version = Application::version();
};

TEST_F(VirtualMachineTest, EveryRequestReachesTheActivityWithItsArguments) {
    BRVExtPlatform::showAdBanner();
    BRVExtPlatform::hideAdBanner();
    BRVExtPlatform::loadAdInterstitial();
    BRVExtPlatform::showAdInterstitial();
    BRVExtPlatform::showAdVideo();
    EXPECT_TRUE(BRVExtPlatform::availableAdVideo());
    EXPECT_THAT(takeCalls(), ElementsAre("showAdBanner[]", "hideAdBanner[]", "loadAdInterstitial[]",
                                         "showAdInterstitial[]", "showAdVideo[]"));

    // This text has three characters but four UTF-16 units and nine UTF-8 bytes, as the climber
    // lies outside the basic plane. The recorded 3 agrees with the count of characters.
    BRVExtPlatform::share("é山🧗");
    // The byte 0xFF is not valid in UTF-8 and must arrive as the replacement character, without
    // losing the text before it.
    BRVExtPlatform::share("not UTF-8: \xff", "share.png");
    // The Java method takes the text first, so the native order of id, seconds and text has to be
    // rearranged on the way.
    BRVExtPlatform::showLocalNotification(7, 3600, "Chest");
    BRVExtPlatform::cancelLocalNotification(7);
    EXPECT_THAT(takeCalls(), ElementsAre("share[é山🧗, 3]", "share[not UTF-8: \uFFFD, share.png]",
                                         "showLocalNotification[Chest, 7, 3600]", "cancelLocalNotification[7]"));
}

TEST_F(VirtualMachineTest, AMailsPairsBecomeAMapHoweverManyTheyAre) {
    BRVExtPlatform::sendEmail({}, "Empty");
    // The 502 pairs hold just two different keys, and the last value for a key wins. The large
    // number matters because each pair needs Java strings: if their local references were released
    // only at the end, they would pile up with the number of pairs.
    BRVExtPlatform::TextPairs pairs(500, {"a", "earlier"});
    pairs.insert(pairs.end(), {{"b", "ü"}, {"a", "later"}});
    BRVExtPlatform::sendEmail(pairs, "Full");
    EXPECT_THAT(takeCalls(), ElementsAre("sendEmail[{}, Empty, " + version + "]",
                                         "sendEmail[{a=later, b=ü}, Full, " + version + "]"));
}

TEST_F(VirtualMachineTest, AMissingOrThrowingMethodIsLoggedAndLeavesTheMachineUsable) {
    // A failed call returns the empty value of its type, here false and then an empty string, and
    // leaves a line in the log.
    EXPECT_FALSE(BRVExtPlatform::availableAdInterstitial());
    EXPECT_EQ(java::Class("com/example/Missing").call<std::string>("name"), "");
    BRVExtPlatform::openURL("https://www.example.com/");
    // Made right after openURL has thrown. JNI forbids most calls while an exception is pending,
    // so this succeeds only if the exception was cleared.
    EXPECT_TRUE(BRVExtPlatform::availableAdVideo());
    EXPECT_THAT(logLines, ElementsAre(EndsWith("GameActivity.availableAdInterstitial ()Z"), HasSubstr("Missing.name"),
                                      "Java: an exception ended com/vantorra/tarno/GameActivity.openURL"));
}

TEST_F(VirtualMachineTest, TheActivitysEventsReachTheLatestCallbacks) {
    std::string heard;
    // Builds a callback that appends its label and the code it receives, so one string shows which
    // callbacks ran, in what order and with what values.
    const auto note = [&heard](const char* kind) {
        return [&heard, kind](int code) { heard += kind + std::to_string(code); };
    };
    BRVExtPlatform::setOnShareEventCallback(note("replaced"));
    // Registering again replaces the earlier callback, so the word "replaced" must not turn up in
    // the result.
    BRVExtPlatform::setOnShareEventCallback(note(" share "));
    BRVExtPlatform::setOnAdEventVideo(note(" video "));
    BRVExtPlatform::setOnAdEventInterstitial(note("interstitial "));
    // Java counts up from 4 as it reports, which gives each event a code of its own. A callback
    // wired to the wrong event would show the wrong number.
    brv::BRVExtPlatformAndroid::kActivity.call("reportEvents", 4);
    EXPECT_EQ(heard, "interstitial 4 video 5 share 6");
}

TEST_F(VirtualMachineTest, TheKitStartsUpAndPlaysAVideo) {
    // The version has to be known to the Java side before start-up, because the runtime
    // information read during it must contain the same value.
    Platform::kJava.call("setVersion", version);
    Orvix::init({.appKey = TARNO_APP_KEY,
                 .interstitialUnit = "i",
                 .rewardedUnit = "r",
                 .tenjinKey = "T",
                 .gameAnalyticsGameKey = "G",
                 .gameAnalyticsSecretKey = "S"});
    // Start-up is driven by scheduled jobs, so the kit counts as initialized only after some
    // rounds. The start-up job cancels itself at the end, as the last recorded call shows.
    tickJobs(3);
    ASSERT_TRUE(Orvix::isInitialized);
    EXPECT_THAT(Orvix::runtimeInfo, FieldsAre(version, "", "device", "JVM", "Größe 🧗", "en"));
    EXPECT_THAT(takeCalls(), ElementsAre("init[]", "runScheduled[orvix_init_routine, 0.1]",
                                         "runScheduled[orvix_analytics, 5.0]", "runScheduled[orvix_ads_fetch, 0.5]",
                                         "initializeSdk[r, , , ]", "cancelScheduled[orvix_init_routine]"));

    EXPECT_TRUE(Orvix::shouldShowGdprPopup());
    // The analytics services start and the first interstitial is requested only after consent:
    // none of these calls appears in the record taken before it.
    Orvix::grantGdprConsent();
    tickJobs(1);
    EXPECT_THAT(takeCalls(), ElementsAre("grantConsent[]", "initTenjin[T]", "initGameAnalytics[G, S, " + version + "]",
                                         "requestInterstitialAd[i]"));

    bool paid = false;
    EXPECT_TRUE(Orvix::isRewardedAvailable("ad_video_revive"));
    Orvix::showRewarded("ad_video_revive", [&paid](bool earned) { paid = earned; });
    // The result is checked one step after the video is requested, and the callback must then have
    // reported it as earned.
    step();
    EXPECT_TRUE(paid);
    EXPECT_EQ(trackedNames(*this).back(), "rewarded_imp:50 💎");
}

TEST_F(VirtualMachineTest, TheKitsRarerCallsResolveToo) {
    using Sdk = OrvixInternal::MoPubAndroidWrapper;
    // A wrong method name or signature is not caught when compiling. It would just be logged and
    // its entry would be absent below, so each call here checks one binding, such as initBanner to
    // createBannerAd.
    Sdk::initBanner("b");
    Sdk::hideBanner();
    Sdk::showInterstitial("i");
    Sdk::revokeGdprConsent();
    Platform::sendEventToTenjin("event");
    Orvix::showRateAppPopup();
    EXPECT_THAT(takeCalls(), ElementsAre("createBannerAd[b]", "destroyBannerAd[]", "showInterstitialAd[i]",
                                         "revokeConsent[]", "sendEventToTenjin[event]", "showRateAppPopup[]"));
}

} // namespace
