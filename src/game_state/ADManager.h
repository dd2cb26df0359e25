#pragma once

#include "game_state/Placements.h"

#include <functional>
#include <string>

/// The game's only door to advertising.
class ADManager {
public:
    // The results of a video.
    static constexpr int kNotRewarded = 0;
    static constexpr int kRewarded = 1;

    static ADManager& getInstance();

    bool isVideoAvailable(const std::string& place);
    /// `onResult` runs at most once, after the video has closed, and never for a placement that the kit skips:
    /// ask `isVideoAvailable` first.
    void showVideoAD(const std::string& place, std::function<void(int)> onResult);

    /// The game shows no interstitials, so this returns false: callers go straight on.
    bool showInterstitial(const std::string& place);
    /// The game shows no banner.
    void showBanner();

private:
    ADManager() = default;
};
