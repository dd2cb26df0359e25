#pragma once

#include "game_state/TuningRecords.h"

#include <string>

class JsonFields;

/// The values that the publisher can change without a new build, in three layers: the defaults below, the cache of
/// an earlier run, and the remote settings.
class ConfigManager {
public:
    static constexpr const char* kCacheFile = "tarno_online_config.crg";

    static ConfigManager& getInstance();

    /// Lays the cache over the current values.
    void getLocalData();
    /// Lays the remote settings over the current values and caches the result. The kit must be initialised.
    void getOnlineData();
    void saveData();

    DailyChestConfig& getDailyChestConfig() { return _dailyChestConfig; }
    CaveHeightConfig& getCaveHeightConfig() { return _caveHeightConfig; }
    MountainHeightConfig& getMountainHeightConfig() { return _mountainHeightConfig; }
    CaveDelayTimeConfig& getCaveDelayTimeConfig() { return _caveDelayTimeConfig; }
    CharacterConfig& getCharacterConfig() { return _characterConfig; }
    /// For the first mountain.
    CharacterConfig& getTutorialCharacterConfig() { return _tutorialCharacterConfig; }
    /// Minutes between quest waves.
    int& getWaveConfig() { return _questWaveDelay; }
    /// Seconds before the revive offer can be declined.
    float& getNoThanksDelay() { return _noThanksDelay; }
    /// From 0 to 1.
    float& getSecondReviveChance() { return _secondReviveChance; }
    /// Minutes that a video takes off the wait for the cave key.
    int& getCaveSkipAmount() { return _caveSkipAmount; }
    /// Minutes that a started cave stays open.
    int& getCaveToCompleteTime() { return _caveToCompleteTime; }
    int& getMinimalReviveScore() { return _minimalReviveScore; }
    /// Runs before an interstitial is asked for.
    int& getAdsLockFails() { return _adsLockFails; }
    /// Metres up the first mountain before an interstitial is asked for.
    int& getAdsLockHeight() { return _adsLockHeight; }
    /// Full turns without a tap before the climber falls.
    int& getPlayerAllowedSpinCount() { return _playerAllowedSpinCount; }
    /// 20, 40, 60 or 80 metres.
    int getTutorialMountainHeight() const;
    /// Gems.
    int getRandomMountainGiftBonus() const;

    void registerEvent(const std::string& name);
    void registerEvent(const std::string& name, const int& data);
    void registerEvent(const std::string& name, const std::string& data);

private:
    static constexpr int kDefaultSpinCount = 2;

    ConfigManager();

    void describeCache(JsonFields& fields);
    void setGiftBonusRange(int oneEnd, int otherEnd);

    DailyChestConfig _dailyChestConfig;
    CaveHeightConfig _caveHeightConfig;
    MountainHeightConfig _mountainHeightConfig;
    CaveDelayTimeConfig _caveDelayTimeConfig;
    CharacterConfig _characterConfig;
    CharacterConfig _tutorialCharacterConfig;
    int _questWaveDelay = 90;
    float _noThanksDelay = 2;
    float _secondReviveChance = 0.5f;
    int _caveSkipAmount = 60;
    int _playerAllowedSpinCount = kDefaultSpinCount;
    int _minimalReviveScore = 3;
    int _adsLockHeight = 60;
    int _adsLockFails = 3;
    int _caveToCompleteTime = 10;
    int _mountainGiftBonusMin = 3;
    int _mountainGiftBonusMax = 15;
    int _tutorialMountainHeightIndex = 2;
};
