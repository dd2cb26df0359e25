/*
 * Holds the publisher's settings, fills them from JSON and answers lookups. updateWithJSON hands
 * the parsed root to one method per section, then sets `ready`, which start-up waits for. A
 * section that is missing mostly leaves its earlier values standing; one that is present replaces
 * its whole map, or, for the ad settings and runtime values, only the members it has. The getters
 * read what was stored and never go back to the JSON.
 */
#include "publisher_kit/RemoteConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "publisher_kit/Orvix.h"

#include <array>

using namespace engine;
using rapidjson::Value;

namespace OrvixInternal {

namespace {

// Each code is also the ending of a member name, as in "text_de". A language that is not listed
// here is never stored, so its players get the English text.
constexpr std::array kLanguages{"en", "ru", "de", "fr", "es", "it", "pt", "ja", "zh", "ko", "ar"};

// The fallback stands in for a missing key only: a stored 0 is returned as 0. Looking up with find
// also leaves the map as it is, where operator[] would add the key.
template <class T>
T valueOr(const std::map<std::string, T>& values, const std::string& key, T fallback) {
    const auto entry = values.find(key);
    return entry != values.end() ? entry->second : fallback;
}

template <class T>
T valueOrEmpty(const std::map<std::string, T>& values, const std::string& key) {
    return valueOr(values, key, T{});
}

/// Up to its first NUL, since the text goes on to C strings.
std::optional<std::string> findText(const Value& object, std::string_view name) {
    const std::optional<std::string> text = json::findString(object, name);
    return text ? std::optional<std::string>(text->c_str()) : std::nullopt;
}

// Each of these leaves the field as it is when the member is missing or of the wrong kind.

void take(const Value& object, std::string_view name, std::string& field) {
    field = findText(object, name).value_or(field);
}

void take(const Value& object, std::string_view name, int& field) {
    field = json::findInt(object, name).value_or(field);
}

/// If the section is an array, empties `entries` and calls `add` for each object in it.
template <class Map, class Add>
void refill(Map& entries, const Value& root, std::string_view section, Add add) {
    // An empty array still clears the entries, while a missing section or one of another kind
    // keeps them. Elements that are not objects, such as null, are passed over.
    if (const Value* array = json::findArray(root, section)) {
        entries.clear();
        for (const Value& element : array->GetArray())
            if (element.IsObject())
                add(element);
    }
}

} // namespace

// Built on the first call; every caller shares this one object.
RemoteConfig& RemoteConfig::getInstance() {
    static RemoteConfig instance;
    return instance;
}

// The settings are logged before and after, so the log shows what a body has changed, or that it
// changed nothing.
bool RemoteConfig::updateWithJSON(const OrvixConfig& config, const std::string& body) {
    log();
    const rapidjson::Document root = json::parse(body);
    if (root.IsObject()) {
        parseAdsGroups(root);
        parseAdsPlaces(root);
        parseAdsSettings(root);
        parseRuntime(root);
        parseGameSettings(root, config);
        parseGameMessages(root);
        // Set last, when all the sections are in place, and not cleared again here. Even "{}" gets
        // this far, which lets start-up go on with an empty configuration.
        ready = true;
    }
    log();
    return root.IsObject();
}

// The kind counts as well as the name: "ads_groups" holding an object is not enough, while an
// empty "ads_settings" object is. Keep the list in step with the parse methods, or a body whose
// only section is a new one would be turned down.
bool RemoteConfig::holdsAnySection(const std::string& body) {
    const rapidjson::Document root = json::parse(body);
    return json::findArray(root, "ads_groups") || json::findArray(root, "ads_places") ||
           json::findObject(root, "ads_settings") || json::findObject(root, "runtime") ||
           json::findObject(root, "game_settings") || json::findArray(root, "game_messages");
}

// The fallback also serves for a key that the server sent with the wrong type, or that the game
// did not declare as an integer, since neither is stored.
int RemoteConfig::getConfigInt(const std::string& key, int fallback) const {
    return valueOr(intSettings, key, fallback);
}

float RemoteConfig::getConfigFloat(const std::string& key, float fallback) const {
    return valueOr(floatSettings, key, fallback);
}

std::string RemoteConfig::getConfigString(const std::string& key) const {
    return valueOrEmpty(stringSettings, key);
}

// Falls back in steps: an unknown code returns itself, and a text that is missing or empty in the
// device's language gives way to English. With "en" as "Play" and "de" as "", a German device gets
// "Play". If there is no English either, the result is empty.
std::string RemoteConfig::getConfigLocalizedString(const std::string& code) const {
    const auto message = gameMessages.find(code);
    if (message == gameMessages.end())
        return code;
    const std::string text = valueOrEmpty(message->second, Orvix::runtimeInfo.language);
    return text.empty() ? valueOrEmpty(message->second, "en") : text;
}

// Inside the class, this method's name hides the engine's function of the same name, so the using
// declaration is needed for the calls below to compile.
void RemoteConfig::log() const {
    using engine::log;
    log("RemoteConfig:");
    for (const auto& [name, group] : adsGroups)
        log(format("ads_group %s, skip_after_start = %d, skip_after_interstitial = %d, skip_after_rewarded = %d, "
                   "skip_period_duration = %d, skip_period_limit = %d, force_impression_every = %d",
                   name.c_str(), group.skip_after_start, group.skip_after_interstitial, group.skip_after_rewarded,
                   group.skip_period_duration, group.skip_period_limit, group.force_impression_every));
    for (const auto& [name, place] : adsPlaces)
        log("ads_place " + name + ", status = " + place.status + ", type = " + place.type);

    log("ads_settings banner_placement " + banner_placement);
    log("ads_settings interstitial_placement " + interstitial_placement);
    log("ads_settings rewarded_placement " + rewarded_placement);
    log(format("ads_settings watchdog_interstitial %d", watchdog_interstitial));
    log(format("ads_settings watchdog_rewarded %d", watchdog_rewarded));
    log(format("ads_settings banner_disabled %d", banner_disabled));

    for (const auto& [key, value] : stringSettings)
        log("config string " + key + " = " + value);
    for (const auto& [key, value] : intSettings)
        log(format("config int %s = %d", key.c_str(), value));
    for (const auto& [key, value] : floatSettings)
        log(format("config float %s = %f", key.c_str(), value));
    for (const auto& [code, texts] : gameMessages)
        log("localized string " + code + " en = " + valueOrEmpty(texts, "en"));

    log(format("runtime timestamp %d", timestamp));
    log(format("runtime segment %d", segment));
}

// Each group starts from the struct's defaults, so a member the server leaves out is 0 and does
// not carry over from the earlier configuration.
void RemoteConfig::parseAdsGroups(const Value& root) {
    refill(adsGroups, root, "ads_groups", [this](const Value& element) {
        RemoteConfigAdsGroup group;
        take(element, "group", group.group);
        take(element, "skip_after_start", group.skip_after_start);
        take(element, "skip_after_interstitial", group.skip_after_interstitial);
        take(element, "skip_after_rewarded", group.skip_after_rewarded);
        take(element, "skip_period_duration", group.skip_period_duration);
        take(element, "skip_period_limit", group.skip_period_limit);
        take(element, "force_impression_every", group.force_impression_every);
        // Of two groups with the same name, the later one wins. One without a name is filed under
        // the empty string.
        adsGroups[group.group] = group;
    });
}

// The group is stored by name and not checked against adsGroups, so a place may name a group that
// does not exist. As with groups, the later of two places with the same name wins.
void RemoteConfig::parseAdsPlaces(const Value& root) {
    refill(adsPlaces, root, "ads_places", [this](const Value& element) {
        RemoteConfigAdsPlace place;
        take(element, "place", place.place);
        take(element, "group", place.group);
        take(element, "status", place.status);
        take(element, "type", place.type);
        adsPlaces[place.place] = place;
    });
}

// Nothing is cleared first, unlike in the array sections: a body that has only "banner_disabled"
// changes that value and keeps the ad units and watchdog times.
void RemoteConfig::parseAdsSettings(const Value& root) {
    if (const Value* settings = json::findObject(root, "ads_settings")) {
        take(*settings, "banner_placement", banner_placement);
        take(*settings, "interstitial_placement", interstitial_placement);
        take(*settings, "rewarded_placement", rewarded_placement);
        take(*settings, "watchdog_interstitial", watchdog_interstitial);
        take(*settings, "watchdog_rewarded", watchdog_rewarded);
        take(*settings, "banner_disabled", banner_disabled);
    }
}

void RemoteConfig::parseRuntime(const Value& root) {
    // Reset even when the body has no "runtime" section, so a player whom the server no longer
    // puts in a segment does not stay in the old one. The timestamp has no such reset and keeps
    // its last value.
    segment = 0;
    if (const Value* runtime = json::findObject(root, "runtime")) {
        take(*runtime, "timestamp", timestamp);
        take(*runtime, "segment", segment);
    }
}

// Reads just the keys that the game declared, each as its declared type. The types live in
// separate maps, so a key declared as Integer is not found by getConfigFloat, which returns its
// fallback.
void RemoteConfig::parseGameSettings(const Value& root, const OrvixConfig& config) {
    const Value* settings = json::findObject(root, "game_settings");
    if (!settings)
        return;
    // Cleared only once the section is known to exist. From here on, a declared key that the
    // section lacks loses its earlier value.
    stringSettings.clear();
    intSettings.clear();
    floatSettings.clear();

    for (const OrvixRemoteConfigParam& param : config.remoteConfigParams) {
        // Generic because the three maps differ in value type. An empty optional, from a missing
        // or mistyped member, stores nothing, which leaves the choice of fallback to the getter.
        const auto keep = [&param](auto& values, const auto& value) {
            if (value)
                values[param.key] = *value;
        };
        using enum OrvixRemoteConfigParam::Type;
        switch (param.type) {
        case String: keep(stringSettings, findText(*settings, param.key)); break;
        case Integer: keep(intSettings, json::findInt(*settings, param.key)); break;
        case Float: keep(floatSettings, json::findFloat(*settings, param.key)); break;
        }
    }
}

// An element without a code is dropped, as nothing could look it up. A repeated code replaces the
// earlier message whole; their languages are not merged.
void RemoteConfig::parseGameMessages(const Value& root) {
    refill(gameMessages, root, "game_messages", [this](const Value& element) {
        const std::optional<std::string> code = findText(element, "code");
        if (!code)
            return;
        std::map<std::string, std::string> texts;
        // The codes are C strings; copying each into a std::string is what lets "text_" be joined
        // to it with +.
        for (const std::string language : kLanguages)
            if (const std::optional<std::string> text = findText(element, "text_" + language))
                texts[language] = *text;
        gameMessages[*code] = std::move(texts);
    });
}

} // namespace OrvixInternal
