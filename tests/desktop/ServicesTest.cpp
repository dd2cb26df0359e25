/*
 * Starts the kit on the desktop's services and checks what they do in place of a phone's: videos,
 * consent, device facts, sharing and timers. A test that needs other settings changes them before
 * start, which installs the services and waits for the kit. From then on showVideo collects the
 * payouts in results. The last two tests install the services without starting the kit.
 */
#include "desktop/Services.h"

#include "app/KitSetup.h"
#include "engine/core/Files.h"
#include "engine/services/UserDefaults.h"
#include "game_state/Placements.h"
#include "game_state/ProductSettings.h"
#include "publisher_kit/Orvix.h"
#include "publisher_kit/platform/Platform.h"
#include "support/EngineTest.h"
#include "support/TrackedEvents.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/core/BRVTimeTracker.h"
#include "toolkit/core/FakeAd.h"
#include "toolkit/widgets/BRVNodeButton.h"

using namespace engine;
using namespace testing;
using brv::BRVExtPlatform;
using OrvixInternal::Platform;

namespace {

class ServicesTest : public test::EngineTest {
protected:
    // Checked after every test here, so a failed Java lookup anywhere on the way is noticed.
    ~ServicesTest() override { EXPECT_FALSE(logged("Java: cannot find")); }

    void start() {
        desktop::installServices(settings);
        orvixInitForVantorra();
        ASSERT_TRUE(advanceUntil([] { return Orvix::isInitialized; }, 0.5f));
        advance(1);
    }

    void showVideo() {
        Orvix::showRewarded(placements::kShopGems, [this](bool paid) {
            results.push_back(paid);
            // Asked inside the callback, so the next video has to be ready by the time this one
            // pays.
            offeredAgain = Orvix::isRewardedAvailable(placements::kShopGems);
        });
    }

    ProductSettings& settings = ProductSettings::current();
    std::vector<bool> results;
    bool offeredAgain = false;
};

TEST_F(ServicesTest, AVideoCoversTheGameForFiveSecondsThenPaysAndTheNextIsReady) {
    start();
    // Covers the whole 720x1280 screen and fails on a click, as its listener does on a key, so
    // neither may get past the video.
    Node* screen = brv::addButton(scene(), "", {.at = {360, 640}, .width = 720, .height = 1280}, [] { ADD_FAILURE(); });
    screen->addInputListener().onKeyReleased = [](KeyEvent&) { ADD_FAILURE(); };
    ASSERT_TRUE(Orvix::isRewardedAvailable(placements::kShopGems));
    showVideo();

    advance(4.9f);
    tap(screen);
    pressBack();
    EXPECT_THAT(results, IsEmpty());

    advance(1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(offeredAgain);
    EXPECT_FALSE(brv::findFakeAd(brv::FAKE_AD_TYPE::VIDEO));
}

TEST_F(ServicesTest, AVideoThatLosesItsSceneClosesWithoutPaying) {
    start();
    showVideo();
    advance(1);
    // The scene is replaced 1 s into the video. The 6 s that follow go past its five, so a late
    // payout would show as a second result.
    director().replaceScene(create<Scene>(), {.seconds = 0.8f});
    advance(6);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(ServicesTest, WithVideosOffNoneIsOfferedAndOneShownAnywayStillCloses) {
    settings.videosAvailable = false;
    start();
    EXPECT_FALSE(Orvix::isRewardedAvailable(placements::kShopGems));
    // Asking for a video that is not on offer still gets an answer, false, by the next step.
    showVideo();
    step();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(trackedEvents(*this, "rewarded_error"), SizeIs(1));
}

TEST_F(ServicesTest, TheEmbeddedConfigurationServesUnderAnotherAppKeyToo) {
    settings.appKey = "7654321";
    start();
    EXPECT_GT(Orvix::getConfigInt("top_chest_reward"), 0);
    EXPECT_TRUE(Orvix::isRewardedAvailable(placements::kShopGems));
}

TEST_F(ServicesTest, ConsentIsKeptOnDiskAndNoKeyIsLogged) {
    settings.consentLawApplies = true;
    start();
    EXPECT_TRUE(Orvix::shouldShowGdprPopup());
    EXPECT_FALSE(Orvix::isRewardedAvailable(placements::kShopGems));

    const auto restartStore = [] {
        // Loads the store afresh from its file, as a new start of the game would, so a change not
        // yet written by then is lost.
        UserDefaults::getInstance() = UserDefaults(files::writablePath() + "user_defaults.json");
    };
    Orvix::grantGdprConsent();
    restartStore();
    EXPECT_FALSE(Orvix::shouldShowGdprPopup());
    Orvix::revokeGdprConsent();
    restartStore();
    EXPECT_TRUE(Orvix::shouldShowGdprPopup());

    // Shows first that both services did log, since otherwise finding no key in the log would
    // prove nothing.
    EXPECT_TRUE(logged("Attribution service: start") && logged("Analytics service: start"));
    for (const std::string& key : {settings.tenjinKey, settings.gameAnalyticsGameKey, settings.gameAnalyticsSecretKey})
        EXPECT_FALSE(logged(key));
}

TEST_F(ServicesTest, TheDeviceFactsAreThisMachinesButIdentifyNobody) {
    ::setenv("LC_ALL", "de_AT.UTF-8", 1);
    start();
    EXPECT_THAT(Orvix::runtimeInfo,
                FieldsAre(_, "", MatchesRegex("[0-9a-f]{32}"), StartsWith("Linux "), Not(IsEmpty()), "de"));
    EXPECT_EQ(Platform::getIdfv(), Orvix::runtimeInfo.idfv);

    // The identifier goes into an address as it is.
    ASSERT_TRUE(files::write(files::writablePath() + "device_id", "&" + std::string(31, '0')));
    // The file has the right length, 32, but & is no hex digit, so another identifier has to take
    // its place.
    EXPECT_THAT(Platform::getIdfv(), MatchesRegex("[0-9a-f]{32}"));
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Platform::getLanguage(), "en");
}

TEST_F(ServicesTest, TheActivitySharesOpensLinksAndLogsTheRest) {
    // Not done through start, whose log lines would upset the exact list at the end.
    desktop::installServices(settings);
    std::vector<int> codes;
    // Shared before the callback is set: the answer comes with the next step and still finds it.
    BRVExtPlatform::share("My score", "/saves/share.png");
    BRVExtPlatform::setOnShareEventCallback([&](int code) { codes.push_back(code); });
    step();
    EXPECT_THAT(codes, ElementsAre(1));
    EXPECT_THAT(messageBoxes, ElementsAre(HasSubstr("/saves/share.png")));

    BRVExtPlatform::openURL("https://www.example.com/");
    EXPECT_THAT(openedURLs, ElementsAre("https://www.example.com/"));

    BRVExtPlatform::sendEmail({{"save", "content"}}, "Help");
    BRVExtPlatform::showLocalNotification(7, 3600, "Your chest is ready");
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("Help"), "Notification 7 in 3600 s: Your chest is ready"));
}

TEST_F(ServicesTest, TimersTrustTheLocalClockOnlyWhenNoTimeServerIsSet) {
    const auto remaining = [this] {
        // Installed again on each call, so that the changed time server takes effect.
        desktop::installServices(settings);
        return brv::BRVTimeTracker::getInstance().getRemainingTime(static_cast<int>(engine::Clock::epochSeconds()), 60);
    };
    EXPECT_EQ(remaining(), 60);
    settings.timeServerURL = "https://time.example/";
    // With a server named, the local clock is not used, and the answer is -1 rather than 60.
    EXPECT_EQ(remaining(), -1);
}

} // namespace
