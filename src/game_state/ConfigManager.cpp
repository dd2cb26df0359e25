/*
 * Holds the tuning values and lays one source over another, field by field. A new value has the
 * current one as its fallback, so an absent or unusable setting leaves the layer below in place.
 * Call getLocalData before getOnlineData: the latter ends by saving, and without the cache loaded
 * it would store the defaults wherever the server sends nothing. One field list, describeCache,
 * serves both reading and writing, so the two cannot drift apart.
 */
#include "game_state/ConfigManager.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game_state/ProductSettings.h"
#include "game_state/RemoteKeys.h"
#include "game_state/StoredFile.h"
#include "publisher_kit/Orvix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Metres. There is a tutorial map for each.
constexpr std::array kTutorialHeights{20, 40, 60, 80};

// Reads and writes both open the cache here, so they agree on its name and key.
StoredFile openCache() {
    return {ConfigManager::kCacheFile, ProductSettings::current().tuningCacheKey, "CONFIG_MANAGER"};
}

// NaN and the infinities are dropped, and the field keeps its earlier value.
void takeIfFinite(float& field, float value) {
    if (std::isfinite(value))
        field = value;
}

/// Degrees per second. At 0 the climber would never turn; at four turns a second his hand is near a rock for a single
/// frame.
bool isPlayableSpeed(float speed) {
    // A NaN fails both comparisons, so it is refused like a speed outside 45 to 1440.
    return speed >= 45 && speed <= 4 * 360;
}

// Each number is judged on its own. Offered a start speed of 30 and a maximum of 500, a ramp that
// starts at 100 keeps its 100 and takes the 500.
void takeRamp(CharacterConfig& ramp, const CharacterConfig& offered) {
    if (isPlayableSpeed(offered.rot_start_speed))
        ramp.rot_start_speed = offered.rot_start_speed;
    if (isPlayableSpeed(offered.rot_max_speed))
        ramp.rot_max_speed = offered.rot_max_speed;
    takeIfFinite(ramp.rot_max_speed_at, offered.rot_max_speed_at);
}

// A setting that the server leaves out keeps the value of the layers below, as a list does.

void takeRemoteRamp(CharacterConfig& ramp, const char* startKey, const char* maxKey, const char* maxAtKey) {
    takeRamp(ramp,
             {Orvix::getConfigFloat(startKey, ramp.rot_start_speed), Orvix::getConfigFloat(maxKey, ramp.rot_max_speed),
              Orvix::getConfigFloat(maxAtKey, ramp.rot_max_speed_at)});
}

// There is no range check here. The spin count is checked after it is taken, and the tutorial
// index is clamped when it is used.
void takeRemote(int& field, const char* key) {
    field = Orvix::getConfigInt(key, field);
}

void takeRemote(float& field, const char* key) {
    takeIfFinite(field, Orvix::getConfigFloat(key, field));
}

// Replaces the list as a whole, and only when the setting is an array with at least one integer.
// Other elements are skipped: [30, "x", 2.5, 60] gives 30 and 60, while [] changes nothing.
void takeRemoteList(std::vector<int>& list, const char* key) {
    const rapidjson::Document setting = engine::json::parse(Orvix::getConfigString(key));
    if (!setting.IsArray())
        return;
    std::vector<int> integers;
    for (const rapidjson::Value& element : setting.GetArray())
        if (element.IsInt())
            integers.push_back(element.GetInt());
    if (!integers.empty())
        list = std::move(integers);
}

void describeRamp(JsonFields& fields, CharacterConfig& ramp) {
    // The fields go through a copy so that cached speeds pass the same checks as remote ones. On
    // writing, the copy equals the ramp and taking it back changes nothing.
    CharacterConfig cached = ramp;
    fields.strictFloat("rot_start_speed", cached.rot_start_speed);
    fields.strictFloat("rot_max_speed", cached.rot_max_speed);
    fields.strictFloat("rot_max_speed_at", cached.rot_max_speed_at);
    takeRamp(ramp, cached);
}

/// An object with a single member.
template <class T>
void describeWrapped(JsonFields& fields, const char* name, const char* member, T& value) {
    fields.object(name, [&](JsonFields& inner) { inner.field(member, value); });
}

} // namespace

ConfigManager& ConfigManager::getInstance() {
    static ConfigManager instance;
    return instance;
}

ConfigManager::ConfigManager() {
    registerEvent("TEST_0");
    registerEvent("TEST_1", 12);
    registerEvent("TEST_2", "NICE");
}

// Runs in both directions, so whatever is done here besides naming fields must leave the values as
// they are when the cache is written.
void ConfigManager::describeCache(JsonFields& fields) {
    describeWrapped(fields, "DAILY_CHEST_CONFIG", "delays", _dailyChestConfig.delays);
    describeWrapped(fields, "CAVE_HEIGHT_CONFIG", "heights", _caveHeightConfig.heights);
    describeWrapped(fields, "MOUNTAIN_HEIGHT_CONFIG", "heights", _mountainHeightConfig.heights);
    fields.object("CHARACTER_CONFIG", _characterConfig, describeRamp);
    fields.object("TUTORIAL_CHARACTER_CONFIG", _tutorialCharacterConfig, describeRamp);
    describeWrapped(fields, "QUEST_WAVE_CONFIG", "quest_wave_delay", _questWaveDelay);
    fields.strictFloat("NO_THANKS_DELAY", _noThanksDelay);
    fields.strictFloat("SECOND_REVIVE_CHANCE", _secondReviveChance);
    fields.field("CAVE_SKIP_AMOUNT", _caveSkipAmount);
    fields.field("MINIMAL_REVIVE_SCORE", _minimalReviveScore);
    fields.field("PLAYER_ALLOWED_SPIN_COUNT", _playerAllowedSpinCount);

    // The cache keeps the range as one list, but the class has two fields, hence the temporary. A
    // cached [15, 3] is set as 3 to 15, and a list of another length leaves the range alone.
    std::vector<int> bonusRange{_mountainGiftBonusMin, _mountainGiftBonusMax};
    fields.field("MOUNTAIN_GIFT_BONUS_RANGE", bonusRange);
    if (bonusRange.size() == 2)
        setGiftBonusRange(bonusRange[0], bonusRange[1]);

    fields.field("TUTORIAL_MOUNTAIN_HEIGHT", _tutorialMountainHeightIndex);
}

void ConfigManager::getLocalData() {
    engine::log("Call to ConfigManager::getLocalData();");
    StoredFile cache = openCache();
    // Only an unreadable file is reported, since a missing one is normal on a first run. Both are
    // replaced by an empty one.
    if (cache.isUnreadable())
        cache.reportLoss();
    if (cache.isMissing() || cache.isUnreadable())
        cache.writeEmpty();

    JsonFields::read(cache.root(), [this](JsonFields& fields) { describeCache(fields); });
    // The cache may hold 0 or a negative count, which falls back to the default of 2.
    if (_playerAllowedSpinCount <= 0)
        _playerAllowedSpinCount = kDefaultSpinCount;
}

void ConfigManager::getOnlineData() {
    using namespace remote_keys;
    takeRemoteRamp(_tutorialCharacterConfig, kTutorialRotationStartSpeed, kTutorialRotationMaxSpeed,
                   kTutorialMaxRotationSpeedAt);
    takeRemoteRamp(_characterConfig, kRotationStartSpeed, kRotationMaxSpeed, kMaxRotationSpeedAt);
    takeRemoteList(_dailyChestConfig.delays, kDailyChestDelayTime);
    takeRemoteList(_caveHeightConfig.heights, kCaveHeights);
    takeRemoteList(_caveDelayTimeConfig.delays, kCaveEnterDelay);
    takeRemoteList(_mountainHeightConfig.heights, kMountainsHeights);
    takeRemote(_questWaveDelay, kQuestWavesDelayTime);
    takeRemote(_caveSkipAmount, kCaveSkipTime);
    takeRemote(_minimalReviveScore, kReviveMinimalScore);
    takeRemote(_noThanksDelay, kReviveNoThanksDelay);
    takeRemote(_secondReviveChance, kReviveSecondChance);
    takeRemote(_caveToCompleteTime, kCaveTimeToComplete);
    takeRemote(_adsLockHeight, kAdsLockHeight);
    takeRemote(_adsLockFails, kAdsLockFails);

    takeRemote(_playerAllowedSpinCount, kPlayerSpinCount);
    if (_playerAllowedSpinCount <= 0) {
        // The field has already been overwritten by now, so the earlier layer is lost: with 5 in
        // the cache and 0 from the server, the result is 2.
        _playerAllowedSpinCount = kDefaultSpinCount;
        Orvix::trackEvent("_playerAllowedSpinCount <= 0");
    }

    takeRemote(_tutorialMountainHeightIndex, kTutorialMountainHeightIndex);
    setGiftBonusRange(Orvix::getConfigInt(kMountainGiftRange1, _mountainGiftBonusMin),
                      Orvix::getConfigInt(kMountainGiftRange2, _mountainGiftBonusMax));
    // Has to come last, so that the next run starts from the checked and merged values.
    saveData();
}

void ConfigManager::saveData() {
    openCache().write([this](JsonFields& fields) { describeCache(fields); });
}

// Accepts the ends in either order and keeps the minimum no greater than the maximum, which the
// random draw relies on.
void ConfigManager::setGiftBonusRange(int oneEnd, int otherEnd) {
    _mountainGiftBonusMin = std::min(oneEnd, otherEnd);
    _mountainGiftBonusMax = std::max(oneEnd, otherEnd);
}

int ConfigManager::getTutorialMountainHeight() const {
    constexpr int kLastIndex = kTutorialHeights.size() - 1;
    // An index out of range goes to the nearest end: -1 gives 20 metres and 7 gives 80. The
    // default of 2 gives 60.
    return kTutorialHeights[static_cast<std::size_t>(std::clamp(_tutorialMountainHeightIndex, 0, kLastIndex))];
}

int ConfigManager::getRandomMountainGiftBonus() const {
    return engine::random::integer(_mountainGiftBonusMin, _mountainGiftBonusMax);
}

// An event is only written to the log; nothing is stored or sent.
void ConfigManager::registerEvent(const std::string& name) {
    engine::log(engine::format("Registering event [%s].", name.c_str()));
}

void ConfigManager::registerEvent(const std::string& name, const int& data) {
    registerEvent(name, std::to_string(data));
}

void ConfigManager::registerEvent(const std::string& name, const std::string& data) {
    engine::log(engine::format("Registering event [%s], with data [%s].", name.c_str(), data.c_str()));
}
