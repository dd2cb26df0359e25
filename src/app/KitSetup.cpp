/*
 * Describes the game to the publisher kit and ties the two together. orvixInitForVantorra first
 * registers hooks that pause and resume the sound and that refresh the analytics fields, then
 * starts the kit with a config built from the product settings. From then on it is the kit that
 * calls the hooks.
 */
#include "app/KitSetup.h"

#include "game_state/GameData.h"
#include "game_state/ProductSettings.h"
#include "game_state/RemoteKeys.h"
#include "publisher_kit/AdsManager.h"
#include "publisher_kit/AnalyticsEvent.h"
#include "publisher_kit/Orvix.h"
#include "toolkit/media/BRVSound.h"

using OrvixInternal::AdsManager;
using OrvixInternal::AnalyticsEvent;

namespace {

// Each key is paired with the type declared for it to the kit. Delays and heights are not all
// numbers: kDailyChestDelayTime and kCaveHeights are strings, while kQuestWavesDelayTime is an
// integer, so a new entry needs its type checked against the code that reads it.
std::vector<OrvixRemoteConfigParam> declaredSettings() {
    using namespace remote_keys;
    using enum OrvixRemoteConfigParam::Type;
    return {
        {kMaxRotationSpeedAt, Float},
        {kRotationMaxSpeed, Float},
        {kRotationStartSpeed, Float},
        {kTutorialRotationStartSpeed, Float},
        {kTutorialRotationMaxSpeed, Float},
        {kTutorialMaxRotationSpeedAt, Float},
        {kDailyChestDelayTime, String},
        {kQuestWavesDelayTime, Integer},
        {kReviveNoThanksDelay, Float},
        {kReviveSecondChance, Float},
        {kCaveHeights, String},
        {kCaveSkipTime, Integer},
        {kReviveMinimalScore, Integer},
        {kAdsLockHeight, Integer},
        {kAdsLockFails, Integer},
        {kCaveEnterDelay, String},
        {kCaveTimeToComplete, Integer},
        {kMountainsHeights, String},
        {kTopChestReward, Integer},
        {kPlayerSpinCount, Integer},
        {kTutorialMountainHeightIndex, Integer},
        {kMountainGiftRange1, Integer},
        {kMountainGiftRange2, Integer},
    };
}

// Copies the values over just before an event is tracked, so the event carries the gems and level
// of that moment. The index counts from 0 and the level from 1: mountain_index 0 is reported as
// level 1.
void orvixOnBeforeTrackEventCallback() {
    AnalyticsEvent::currentHardCurrency = GameData::general.gems;
    AnalyticsEvent::currentLevel = GameData::mountains.mountain_index + 1;
}

// Its partner below must undo exactly this, or the game would stay silent after the pause.
void orvixOnGamePausedCallback() {
    brv::BRVSound::getInstance().pause();
}

void orvixOnGameResumedCallback() {
    brv::BRVSound::getInstance().resume();
}

/// First in the kit's queue. The scenes queue what they need themselves.
void orvixOnInitCallback() {}

} // namespace

OrvixConfig orvixConfigForVantorra() {
    const ProductSettings& settings = ProductSettings::current();
    return {.appKey = settings.appKey,
            .tenjinKey = settings.tenjinKey,
            .gameAnalyticsGameKey = settings.gameAnalyticsGameKey,
            .gameAnalyticsSecretKey = settings.gameAnalyticsSecretKey,
            .remoteConfigParams = declaredSettings(),
            .attributionLevels = {1, 2, 3, 4, 5, 10, 50, 100},
            .configHost = settings.configHost,
            .eventsHost = settings.eventsHost,
            .embeddedAppKey = ProductSettings::builtInAppKey()};
}

// Meant to be called once: the hooks are appended to lists, so a second call would make each of
// them run twice.
void orvixInitForVantorra() {
    AdsManager& ads = AdsManager::getInstance();
    ads.onGamePausedCallbacks.emplace_back(orvixOnGamePausedCallback);
    ads.onGameResumedCallbacks.emplace_back(orvixOnGameResumedCallback);
    AnalyticsEvent::onBeforeTrackEventCallbacks.emplace_back(orvixOnBeforeTrackEventCallback);
    Orvix::runWhenInitialized(orvixOnInitCallback);
    // Comes last, so that whatever the kit does while starting already finds the hooks in place.
    Orvix::init(orvixConfigForVantorra());
}
