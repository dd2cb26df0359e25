#pragma once

#include <string>
#include <vector>

/// A member of the remote configuration's "game_settings" that the game wants.
struct OrvixRemoteConfigParam {
    enum class Type { String, Integer, Float };

    std::string key;
    Type type = Type::String;
    // For the publisher's records only: a key that the server does not supply reads as zero or empty.
    int intDefault = 0;
    float floatDefault = 0;
    std::string stringDefault;
};

/// What a game hands the kit at its start.
struct OrvixConfig {
    /// Names the game to the publisher's servers.
    std::string appKey;

    // When not empty, each overrides the ad unit that the remote configuration names.
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;

    // The keys of the attribution and analytics services.
    std::string tenjinKey;
    std::string gameAnalyticsGameKey;
    std::string gameAnalyticsSecretKey;

    std::vector<OrvixRemoteConfigParam> remoteConfigParams;
    /// The levels whose completion the attribution service hears of.
    std::vector<int> attributionLevels;
    /// Keeps the player's consent from being passed on to the ad SDK.
    bool skipAdSdkConsent = false;

    // The publisher's servers, as "host" or "host:port". Nothing is sent to one that is empty.
    std::string configHost;
    std::string eventsHost;
    /// The key that the embedded configuration is named after, if that is not `appKey`.
    std::string embeddedAppKey;
};

/// The device facts that go with every analytics event.
struct OrvixRuntimeInfo {
    std::string appVersion;
    /// The advertising identifier.
    std::string idfa;
    /// The device identifier.
    std::string idfv;
    std::string deviceOs;
    std::string deviceModel;
    /// Two letters.
    std::string language;
};
