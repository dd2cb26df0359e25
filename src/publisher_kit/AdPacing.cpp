/*
 * Answers whether a place should go without an ad, from the place's status and, for the status
 * "skip", from the rules of its group. The manager asks before it shows an ad and reports each
 * impression back through countInterstitial or countReward, which feed the gaps, the request count
 * and the skip period. The first two live in memory and start afresh with the object, while the
 * skip period is stored.
 */
#include "publisher_kit/AdPacing.h"

#include "engine/core/Clock.h"
#include "engine/services/UserDefaults.h"
#include "publisher_kit/Orvix.h"
#include "publisher_kit/RemoteConfig.h"

#include <algorithm>
#include <climits>
#include <utility>

using namespace engine;

namespace OrvixInternal {

namespace {

/// Requests this close count as one, since a game asks whether an ad is available and then shows it.
constexpr std::int64_t kSameRequestSeconds = 1;

// The pointer leads into the map itself, so it must not outlive the entry.
template <class T>
const T* findIn(const std::map<std::string, T>& entries, const std::string& name) {
    const auto entry = entries.find(name);
    return entry != entries.end() ? &entry->second : nullptr;
}

/// A group's skip period, which is kept in the user defaults so that a restart does not lift its cap.
class SkipPeriod {
public:
    explicit SkipPeriod(const RemoteConfigAdsGroup& group)
        : _group(group), _endsKey("orvix_adgroup_period_ends_" + group.group),
          _impressionsKey("orvix_adgroup_period_impressions_" + group.group) {}

    // A duration of 0 or less switches the cap off. With a limit of 3, the third impression of a
    // running period closes the group until the period ends.
    bool isCapped(std::int64_t now) const {
        return _group.skip_period_duration > 0 && isRunning(now) &&
               _store.getInteger(_impressionsKey) >= _group.skip_period_limit;
    }

    void countImpression(std::int64_t now) {
        int earlier = _store.getInteger(_impressionsKey);
        // A period starts with an impression, not with the end of the last one. With a duration of
        // 600, an impression at second 1000 opens one that still runs at 1600 and is over at 1601.
        if (!isRunning(now)) {
            const std::int64_t ends = std::clamp<std::int64_t>(now + _group.skip_period_duration, INT_MIN, INT_MAX);
            _store.setInteger(_endsKey, static_cast<int>(ends));
            earlier = 0;
        }
        // Adding one to INT_MAX would overflow, so that value and negative ones start the count
        // again at 1.
        const bool corrupt = earlier < 0 || earlier == INT_MAX;
        _store.setInteger(_impressionsKey, corrupt ? 1 : earlier + 1);
        _store.flush();
    }

private:
    bool isRunning(std::int64_t now) const { return now <= _store.getInteger(_endsKey); }

    const RemoteConfigAdsGroup& _group;
    std::string _endsKey;
    std::string _impressionsKey;
    UserDefaults& _store = UserDefaults::getInstance();
};

} // namespace

AdPacing::AdPacing() : startTime(Clock::epochSeconds()), lastInterstitialTime(startTime), lastRewardedTime(startTime) {}

bool AdPacing::shouldSkipPlace(const std::string& place) {
    const RemoteConfig& config = RemoteConfig::getInstance();
    const RemoteConfigAdsPlace* entry = findIn(config.adsPlaces, place);
    if (!entry) {
        trackPlaceEvent(place, "ads_place_not_found");
        return true;
    }
    if (entry->status == "off")
        trackPlaceEvent(place, "ads_off");
    // Only "always" shows without asking the rules. "off" and any unknown status skip, the latter
    // without an event.
    if (entry->status != "skip")
        return entry->status != "always";

    if (const RemoteConfigAdsGroup* group = findIn(config.adsGroups, entry->group))
        return shouldSkipByRules(place, *group);
    trackPlaceEvent(entry->group, "ads_group_not_found");
    return true;
}

void AdPacing::countInterstitial(const std::string& place) {
    lastInterstitialTime = Clock::epochSeconds();
    updateImpression(place);
}

void AdPacing::countReward(const std::string& place) {
    lastRewardedTime = Clock::epochSeconds();
    updateImpression(place);
}

void AdPacing::trackPlaceEvent(const std::string& place, const std::string& event) {
    // A new place starts with an empty entry, so its first event goes out. The events a, a, b, a
    // are tracked as a, b, a.
    if (std::exchange(placeLastEvents[place], event) != event)
        Orvix::trackEvent(event, place);
}

bool AdPacing::shouldSkipByRules(const std::string& place, const RemoteConfigAdsGroup& group) {
    const auto decide = [&](bool skip, const char* reason) {
        trackPlaceEvent(place, reason);
        return skip;
    };

    const std::int64_t now = Clock::epochSeconds();
    if (now - startTime <= group.skip_after_start)
        return decide(true, "ads_skip_start");
    // The order matters: a forced impression overrides the gaps and the skip period but not the
    // start delay, and requests made during that delay are not counted.
    if (isForced(group, now))
        return decide(false, "ads_force_impression");
    // Both times are shared by all groups, while the lengths belong to the group that asks. The
    // bound is inclusive: a gap of 30 after second 100 skips up to 130.
    if (now - lastInterstitialTime <= group.skip_after_interstitial ||
        now - lastRewardedTime <= group.skip_after_rewarded)
        return decide(true, "ads_skip");
    if (SkipPeriod(group).isCapped(now))
        return decide(true, "ads_skip_period");
    return false;
}

bool AdPacing::isForced(const RemoteConfigAdsGroup& group, std::int64_t now) {
    if (group.force_impression_every <= 0)
        return false;
    Requests& requests = placeRequests[group.group];
    // A request counted at second 10 covers repeats up to 11, and one at 12 counts anew. With a
    // force every 3, the third counted request since an impression is forced.
    if (!requests.lastCounted || now - *requests.lastCounted > kSameRequestSeconds)
        requests = {requests.count + 1, now};
    return requests.count % group.force_impression_every == 0;
}

void AdPacing::updateImpression(const std::string& place) {
    const RemoteConfig& config = RemoteConfig::getInstance();
    const RemoteConfigAdsPlace* entry = findIn(config.adsPlaces, place);
    if (const RemoteConfigAdsGroup* group = entry ? findIn(config.adsGroups, entry->group) : nullptr) {
        placeRequests[group->group].count = 0;
        SkipPeriod(*group).countImpression(Clock::epochSeconds());
    }
}

} // namespace OrvixInternal
