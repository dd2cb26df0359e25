#pragma once

#include "publisher_kit/OrvixConfig.h"

#include <rapidjson/fwd.h>

#include <map>

namespace OrvixInternal {

/// A spot in the game that may show an ad.
struct RemoteConfigAdsPlace {
    std::string place;
    std::string group;
    /// "off", "always", or "skip" to go by the group's rules.
    std::string status;
    std::string type;
};

/// Pacing rules that several places share. Times are in seconds.
struct RemoteConfigAdsGroup {
    std::string group;
    int skip_after_start = 0;
    int skip_after_interstitial = 0;
    int skip_after_rewarded = 0;
    /// A period begins with an impression, and allows `skip_period_limit` of them. 0 switches the rule off.
    int skip_period_duration = 0;
    int skip_period_limit = 0;
    /// Every so many requests, one is shown whatever the gaps and the period say. 0 switches the rule off.
    int force_impression_every = 0;
};

/// What the publisher's server says about the game: its ads, tuning values and texts.
class RemoteConfig {
public:
    static RemoteConfig& getInstance();

    /// Asks the server. If its answer is of no use, the copy saved from an earlier one serves, then the copy among the
    /// assets, then an empty configuration; so `ready` always follows.
    void init();

    /// Takes over the sections that the body has. Unless it is a JSON object, nothing changes and false is returned.
    bool updateWithJSON(const OrvixConfig& config, const std::string& body);
    /// Whether the body is a JSON object with at least one section of the kind that is read.
    static bool holdsAnySection(const std::string& body);

    int getConfigInt(const std::string& key, int fallback = 0) const;
    float getConfigFloat(const std::string& key, float fallback = 0) const;
    std::string getConfigString(const std::string& key) const;
    std::string getConfigLocalizedString(const std::string& code) const;

    void log() const;

    bool ready = false;
    std::map<std::string, RemoteConfigAdsPlace> adsPlaces;
    std::map<std::string, RemoteConfigAdsGroup> adsGroups;

    // The ad units.
    std::string banner_placement;
    std::string interstitial_placement;
    std::string rewarded_placement;
    // The seconds after which a fetch that has brought nothing is repeated; 0 means never.
    int watchdog_interstitial = 0;
    int watchdog_rewarded = 0;
    int banner_disabled = 0;

    int timestamp = 0;
    /// The player's test group, from 1 up; 0 means none.
    int segment = 0;

private:
    void parseAdsGroups(const rapidjson::Value& root);
    void parseAdsPlaces(const rapidjson::Value& root);
    void parseAdsSettings(const rapidjson::Value& root);
    void parseRuntime(const rapidjson::Value& root);
    void parseGameSettings(const rapidjson::Value& root, const OrvixConfig& config);
    void parseGameMessages(const rapidjson::Value& root);

    std::map<std::string, std::string> stringSettings;
    std::map<std::string, int> intSettings;
    std::map<std::string, float> floatSettings;
    /// By code, then by language.
    std::map<std::string, std::map<std::string, std::string>> gameMessages;
};

} // namespace OrvixInternal
