#pragma once

#include <optional>
#include <string>

/// The addresses and keys that belong to whoever ships the game. The defaults are made up, and with them nothing
/// leaves the machine.
struct ProductSettings {
    /// The settings in force. The host changes them before the game starts.
    static ProductSettings& current();
    /// The key that the embedded configuration is named after.
    static std::string builtInAppKey();

    /// Takes the members of a JSON object, named like the fields, over the present values. Returns what is wrong
    /// with the file, in words for whoever wrote it, and then changes nothing.
    [[nodiscard]] std::optional<std::string> overrideFrom(const std::string& path);

    /// When empty, the local clock is trusted.
    std::string timeServerURL;
    std::string reachabilityProbeURL = "https://www.example.com/";

    // The publisher's servers, as "name" or "name:port". When empty, the requests fail at once.
    std::string configHost;
    std::string eventsHost;

    /// 7 lower-case hexadecimal digits.
    std::string appKey = builtInAppKey();
    /// 32 upper-case letters and digits.
    std::string tenjinKey = "EXAMPLE0EXAMPLE0EXAMPLE0EXAMPLE0";
    /// 32 lower-case hexadecimal digits.
    std::string gameAnalyticsGameKey = "0123456789abcdef0123456789abcdef";
    /// 40 lower-case hexadecimal digits.
    std::string gameAnalyticsSecretKey = "0000000000111111111122222222223333333333";

    // What the stored files are scrambled with, which only keeps casual eyes out. Changing a key makes the files
    // already stored under it unreadable.
    std::string saveKey = "summit_diary";
    std::string tuningCacheKey = "weather_on_the_ridge";
    /// The "#" stands for the mountain's index.
    std::string mountainMapKey = "route_no.#_wall";
    std::string caveMapKey = "deep_in_the.cave_wall";
    std::string defaultStorageKey = "granit";
    std::string userDataKey = "rope_knot";
    std::string itemDataKey = "chalk_bag";

    // What the desktop's ad plug-in answers.
    bool videosAvailable = true;
    bool consentLawApplies = false;

    std::string facebookURL = "https://facebook.example/tarnozuvir";
    std::string twitterURL = "https://twitter.example/tarnozuvir";
    std::string instagramURL = "https://instagram.example/tarnozuvir";
    std::string websiteURL = "https://www.example.com/";
    std::string storeURL = "https://store.example/tarnozuvir";
    std::string privacyURL = "https://www.example.com/privacy";
    std::string supportEmail = "support@example.com";
};
