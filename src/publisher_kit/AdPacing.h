#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace OrvixInternal {

struct RemoteConfigAdsGroup;

/// Decides from the remote configuration's rules whether a place may show an ad now.
class AdPacing {
public:
    /// The start delay and both gaps count from now.
    AdPacing();

    /// Tracks the reason for a skip. Counts as a request towards a forced impression.
    bool shouldSkipPlace(const std::string& place);
    void countInterstitial(const std::string& place);
    void countReward(const std::string& place);

    /// Tracks the event with the place as its extra, unless it only repeats the last one of that place.
    void trackPlaceEvent(const std::string& place, const std::string& event);

private:
    struct Requests {
        /// Since the group's last impression.
        int count = 0;
        std::optional<std::int64_t> lastCounted;
    };

    bool shouldSkipByRules(const std::string& place, const RemoteConfigAdsGroup& group);
    bool isForced(const RemoteConfigAdsGroup& group, std::int64_t now);
    void updateImpression(const std::string& place);

    std::int64_t startTime;
    std::int64_t lastInterstitialTime;
    std::int64_t lastRewardedTime;
    /// By group.
    std::map<std::string, Requests> placeRequests;
    std::map<std::string, std::string> placeLastEvents;
};

} // namespace OrvixInternal
