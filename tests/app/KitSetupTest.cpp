/*
 * Starts the kit with the game's embedded configuration and checks what the game gets from it:
 * settings, placements, tuning and tracked events. The fixture's constructor brings the kit up, so
 * the tests begin with Orvix initialized.
 */
#include "app/KitSetup.h"

#include "engine/core/Files.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameData.h"
#include "game_state/Placements.h"
#include "publisher_kit/Orvix.h"
#include "support/EngineTest.h"
#include "support/ScriptedKit.h"
#include "support/TrackedEvents.h"

using namespace testing;

namespace {

class KitSetupTest : public test::EngineTest {
protected:
    KitSetupTest() {
        // The kit member is built before this body runs, so it is in place when the start-up
        // begins.
        orvixInitForVantorra();
        // The splash lasts a second.
        EXPECT_TRUE(advanceUntil([] { return Orvix::isInitialized; }, 0.5f));
    }

    test::ScriptedKit kit;
};

TEST_F(KitSetupTest, TheEmbeddedConfigurationHasEverySettingAndPlacement) {
    const auto params = orvixConfigForVantorra().remoteConfigParams;
    // The exact count makes an added or dropped setting show up here. Each value must then read as
    // a positive number or as text that opens a list, so a zero fails under its key.
    EXPECT_THAT(params, SizeIs(23));
    for (const OrvixRemoteConfigParam& param : params)
        EXPECT_TRUE(Orvix::getConfigInt(param.key) > 0 || Orvix::getConfigFloat(param.key) > 0 ||
                    Orvix::getConfigString(param.key).starts_with('['))
            << param.key;

    using namespace placements;
    for (const char* place : {kRevive, kGameOverGems, kSecondDailyChest, kShopGems, kCaveSkipTime, kQuestSkip,
                              kGetAirpostNow, kReachTheTopChest})
        EXPECT_TRUE(Orvix::isRewardedAvailable(place)) << place;
    EXPECT_EQ(Orvix::getConfigLocalizedString("gdpr_popup_button_accept"), "Accept");
}

TEST_F(KitSetupTest, TheEmbeddedTuningIsTheBuiltInOne) {
    ConfigManager& tuning = ConfigManager::getInstance();
    // Takes in both the saved file and the getters, so a change that shows in just one of them is
    // still caught.
    const auto snapshot = [&tuning] {
        tuning.saveData();
        return std::tuple(engine::files::read(engine::files::writablePath() + ConfigManager::kCacheFile).value(),
                          tuning.getCaveDelayTimeConfig().delays, tuning.getCaveToCompleteTime(),
                          tuning.getAdsLockHeight(), tuning.getAdsLockFails());
    };
    const auto builtIn = snapshot();
    tuning.getOnlineData();
    EXPECT_EQ(snapshot(), builtIn);
}

TEST_F(KitSetupTest, EventsCarryTheGemsAndTheNumberOfTheMountain) {
    GameData::general.gems = 250;
    // The index counts from zero: 2 is reported as mountain 3, both in the event and in the suffix
    // of the service call.
    GameData::mountains.mountain_index = 2;
    Orvix::trackEvent("level_completed");

    EXPECT_THAT(trackedEvents(*this).back(), FieldsAre("level_completed", 0, 0, "", 3, 250, _));
    EXPECT_EQ(kit.serviceCalls.back(), "sendEventToTenjin level_completed_3");
}

} // namespace
