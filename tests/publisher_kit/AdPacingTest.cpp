/*
 * Checks when AdPacing holds an ad back, with rules written straight into the RemoteConfig
 * singleton and the calendar moved by hand. Ads are reported through countInterstitial and
 * countReward, and shouldSkipPlace weighs them against the rules. Asking is not neutral: it can
 * track an event and counts as a request, so the order of calls matters.
 */
#include "publisher_kit/AdPacing.h"

#include "engine/services/UserDefaults.h"
#include "publisher_kit/KitTest.h"
#include "publisher_kit/RemoteConfig.h"

#include <climits>

using namespace OrvixInternal;
using namespace testing;

namespace {

class AdPacingTest : public test::KitTest {
protected:
    /// Puts the place "p" under these rules.
    static void setRules(RemoteConfigAdsGroup rules) {
        rules.group = "g";
        RemoteConfig::getInstance().adsGroups["g"] = rules;
        RemoteConfig::getInstance().adsPlaces["p"] = {"p", "g", "skip"};
    }

    // Waits add up: showsAfter(60) followed by showsAfter(1) asks at second 61.
    bool showsAfter(int seconds) {
        shiftCalendar(seconds);
        return !pacing.shouldSkipPlace("p");
    }

    AdPacing pacing;
};

TEST_F(AdPacingTest, OnlyAlwaysShowsWithoutRulesAndEachReasonIsTrackedOnce) {
    // "odd" differs from "always" only in its capital and is held back without an event. "lost1"
    // and "lost2" share one missing group, so their four refusals leave a single event.
    RemoteConfig::getInstance().adsPlaces = {{"always", {.status = "always"}},
                                             {"off", {.status = "off"}},
                                             {"odd", {.status = "Always"}},
                                             {"lost1", {.group = "none", .status = "skip"}},
                                             {"lost2", {.group = "none", .status = "skip"}}};
    for (int round = 0; round < 2; ++round)
        for (const std::string place : {"always", "off", "odd", "lost1", "lost2", "unknown"})
            EXPECT_EQ(pacing.shouldSkipPlace(place), place != "always") << place;

    EXPECT_THAT(takeEvents(), ElementsAre("ads_off:off", "ads_group_not_found:none", "ads_place_not_found:unknown"));
}

TEST_F(AdPacingTest, TheStartDelayAndBothGapsIncludeTheirLastSecond) {
    setRules({.skip_after_start = 60, .skip_after_interstitial = 30, .skip_after_rewarded = 10});
    EXPECT_FALSE(showsAfter(60));
    EXPECT_TRUE(showsAfter(1));

    // Counted for another place, yet "p" has to wait as well: second 30 is still skipped, second
    // 31 shows.
    pacing.countInterstitial("elsewhere");
    EXPECT_FALSE(showsAfter(30));
    EXPECT_TRUE(showsAfter(1));

    pacing.countReward("p");
    EXPECT_FALSE(showsAfter(10));
    EXPECT_TRUE(showsAfter(1));
    EXPECT_THAT(takeEvents(), ElementsAre("ads_skip_start:p", "ads_skip:p"));
}

TEST_F(AdPacingTest, EveryThirdRequestIsForcedAndAQuickRepeatIsTheSameRequest) {
    // The gap of 1000 seconds applies even before any reward is counted, so here an ad shows only
    // when it is forced.
    setRules({.skip_after_rewarded = 1000, .force_impression_every = 3});
    const auto pattern = [this](std::initializer_list<int> waits) {
        std::string shown;
        for (const int seconds : waits)
            shown += showsAfter(seconds) ? 'X' : '.';
        return shown;
    };
    // A wait of 1 second repeats the request before it, with the same answer: characters 1 and 2
    // are request one, 3 is request two, 4 and 5 are the forced third.
    EXPECT_EQ(pattern({2, 1, 2, 2, 1, 2, 2, 2, 2}), "...XX..X.");

    // One request was already counted, so without a restart of the count the next pattern would be
    // ".X.".
    pacing.countReward("p");
    EXPECT_EQ(pattern({2, 2, 2}), "..X");
    EXPECT_THAT(takeEvents(), Contains("ads_force_impression:p").Times(3));
}

TEST_F(AdPacingTest, APeriodsCapHoldsToItsEndAndIsOnDisk) {
    setRules({.skip_period_duration = 600, .skip_period_limit = 2});
    const int ends = static_cast<int>(engine::Clock::epochSeconds()) + 600;
    pacing.countReward("p");
    EXPECT_TRUE(showsAfter(100));
    pacing.countInterstitial("p");

    const engine::UserDefaults nextStart(engine::files::writablePath() + "user_defaults.json");
    EXPECT_EQ(nextStart.getInteger("orvix_adgroup_period_ends_g"), ends);
    EXPECT_EQ(nextStart.getInteger("orvix_adgroup_period_impressions_g"), 2);

    // A new object has to pick up the period from the stored values, not from memory.
    pacing = AdPacing();
    EXPECT_FALSE(showsAfter(500));
    EXPECT_THAT(takeEvents(), ElementsAre("ads_skip_period:p"));
    EXPECT_TRUE(showsAfter(1));
    pacing.countReward("p");
    EXPECT_TRUE(showsAfter(1));
}

TEST_F(AdPacingTest, AnEndlessPeriodDoesNotWrapRoundIntoThePast) {
    // The present epoch second plus INT_MAX does not fit a 32-bit int; wrapped to a negative end,
    // the period would seem long over.
    setRules({.skip_period_duration = INT_MAX, .skip_period_limit = 1});
    pacing.countReward("p");
    EXPECT_FALSE(showsAfter(1'000'000));
}

} // namespace
