/*
 * Plays videos through the ad manager against a scripted kit whose outcome is set beforehand, and
 * checks that the callback hears 1 for a video that pays and 0 for one closed early.
 */
#include "game_state/ADManager.h"

#include "support/EngineTest.h"
#include "support/ScriptedKit.h"

using namespace testing;

namespace {

using ADManagerTest = test::EngineTest;
using Outcome = test::ScriptedAds::Outcome;

TEST_F(ADManagerTest, EachVideoReportsOnceWhetherItPaid) {
    test::ScriptedKit kit;
    kit.start(*this);
    ADManager& ads = ADManager::getInstance();
    std::vector<int> results;
    const auto record = [&](int result) { results.push_back(result); };

    for (const Outcome outcome : {Outcome::Pays, Outcome::ClosedEarly}) {
        kit.outcome = outcome;
        ASSERT_TRUE(advanceUntil([&] { return ads.isVideoAvailable(placements::kShopGems); }));
        ads.showVideoAD(placements::kShopGems, record);
        advance(1);
    }
    // A null callback must not stop the video, hence three shown for two results; the unknown
    // placement shows nothing and leaves its callback uncalled.
    ads.showVideoAD(placements::kShopGems, nullptr);
    ads.showVideoAD("ad_video_unknown", record);
    advance(1);

    EXPECT_THAT(results, ElementsAre(1, 0));
    EXPECT_EQ(kit.videosShown, 3);
    EXPECT_FALSE(ads.isVideoAvailable("ad_video_unknown"));
}

} // namespace
