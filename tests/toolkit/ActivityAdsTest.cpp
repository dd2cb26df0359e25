/*
 * Tests the toolkit's ads from both ends: the wrappers that talk to the Android activity, and the
 * fake ads drawn in the scene. The fixture takes the activity's place, answers whether an ad is
 * there and lists each request in `happened`, beside the callbacks that tests add through `note`.
 * Tests then send event codes back, as the activity would, and compare the list or the outcome.
 */
#include "support/EngineTest.h"
#include "toolkit/core/BRVExtAdInterstital.h"
#include "toolkit/core/BRVExtAdVideo.h"
#include "toolkit/core/BRVExtPlatformAndroid.h"
#include "toolkit/core/FakeAd.h"
#include "toolkit/widgets/BRVNodeButton.h"

using namespace brv;
using namespace engine;
using testing::ElementsAre;
using enum FAKE_AD_TYPE;

namespace {

class ActivityAdsTest : public test::EngineTest {
protected:
    // The queries read `available` when they are called, so a test can change the answer halfway.
    ActivityAdsTest() {
        for (const char* query : {"availableAdInterstitial", "availableAdVideo"})
            BRVExtPlatformAndroid::kActivity.define(query, [this] { return available; });
        for (const char* request : {"loadAdInterstitial", "showAdInterstitial", "showAdVideo"})
            BRVExtPlatformAndroid::kActivity.define(request, note(request));
    }

    // The returned function holds its own copy of the text but points to the fixture, so it must
    // not be called after the test.
    std::function<void()> note(const std::string& what) {
        return [this, what] { happened.push_back(what); };
    }

    bool available = false;
    std::vector<std::string> happened;
};

TEST_F(ActivityAdsTest, AnInterstitialLoadsWhenMissingShowsWhenThereAndReportsThreeEvents) {
    BRVExtAdInterstital& ad = BRVExtAdInterstital::getInstance();
    ad.setOnOpen(note("open"));
    ad.setOnClose(note("close"));
    ad.setOnClick(note("click"));
    // These four calls lead to just two requests: one load while the ad is missing and one show
    // once it is there.
    for (const bool there : {false, true}) {
        available = there;
        ad.show();
        ad.load();
    }
    // Of the ten codes from -1 to 8, three are expected to call back and the rest to be ignored.
    for (int code = -1; code < 9; ++code)
        BRVExtPlatformAndroid::on_ad_event_interstitial(code);
    // After `reset` a further event must add nothing to the list.
    ad.reset();
    BRVExtPlatformAndroid::on_ad_event_interstitial(5);

    EXPECT_THAT(happened, ElementsAre("loadAdInterstitial", "showAdInterstitial", "open", "close", "click"));
}

TEST_F(ActivityAdsTest, AVideosOutcomeIsReadyForItsCloseCallback) {
    BRVExtAdVideo& video = BRVExtAdVideo::getInstance();
    std::string outcome;
    // The flags are read inside the callback, so they must be set before it runs.
    video.setOnClose([&] {
        outcome += std::string(video.closed() ? "closed" : "") + (video.failed() ? "failed" : "") +
                   (video.reward() ? " with reward" : "");
    });

    available = true;
    // Here 5 brings the reward, 4 closes and 3 fails. A reward after the close, as in {4, 5},
    // comes too late for the callback, and {2, 4} shows that the reward of the case before it is
    // forgotten.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{2, 5, 4}, "closed with reward"}, {{2, 4}, "closed"}, {{5, 3}, "failed"}, {{0, 1, 6}, ""}, {{4, 5}, "closed"}};
    for (const auto& [codes, expected] : cases) {
        outcome.clear();
        video.show();
        std::ranges::for_each(codes, BRVExtPlatformAndroid::on_ad_event_video);
        EXPECT_EQ(outcome, expected);
    }

    // With no video there, `show` asks nothing of the activity but still counts as closed with
    // reward.
    available = false;
    happened.clear();
    video.show();
    EXPECT_TRUE(video.closed() && video.reward() && happened.empty());
}

TEST_F(ActivityAdsTest, TheBannerIsOneStripThatTakesOnlyItsOwnTouches) {
    // The button fills the screen, so any touch that the banner lets through is noted as "game".
    addButton(scene(), "", {.at = {360, 640}, .width = 720, .height = 1280}, note("game"));
    setFakeAd(BANNER, true);
    setFakeAd(BANNER, true);
    tap({10, 120});
    EXPECT_TRUE(happened.empty());
    // The strip takes the touch at height 120 but not the one at 135, so its upper edge lies
    // between them.
    tap({10, 135});

    setFakeAd(BANNER, false);
    setFakeAd(BANNER, false);
    tap({10, 120});
    EXPECT_THAT(happened, ElementsAre("game", "game"));
}

TEST_F(ActivityAdsTest, TheInterstitialGoesByItsButtonAndTheVideoAfterFiveSeconds) {
    setFakeAd(INTERSTITIAL, true);
    // A tap in the middle must leave the ad open.
    tap({360, 640});
    EXPECT_TRUE(scene()->getChildByName("brv_fake_ad_interstitial"));
    tap({720 - 77, 1280 - 77});
    EXPECT_FALSE(findFakeAd(INTERSTITIAL));

    setFakeAd(VIDEO, true);
    // A second request just before the end must not restart the time: 4.9 + 0.2 is past five
    // seconds, while a new video would have 4.8 left.
    advance(4.9f);
    setFakeAd(VIDEO, true);
    EXPECT_TRUE(scene()->getChildByName("brv_fake_ad_video"));
    advance(0.2f);
    EXPECT_FALSE(findFakeAd(VIDEO));
}

} // namespace
