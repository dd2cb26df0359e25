/*
 * Passes rewarded videos to the Orvix kit and turns its yes or no into the game's result codes,
 * while the interstitial and banner calls do nothing and never reach the kit.
 */
#include "game_state/ADManager.h"

#include "publisher_kit/Orvix.h"

ADManager& ADManager::getInstance() {
    static ADManager instance;
    return instance;
}

bool ADManager::isVideoAvailable(const std::string& place) {
    return Orvix::isRewardedAvailable(place);
}

void ADManager::showVideoAD(const std::string& place, std::function<void(int)> onResult) {
    Orvix::showRewarded(place, [report = engine::Callback<int>(std::move(onResult))](bool rewarded) {
        report(rewarded ? kRewarded : kNotRewarded);
    });
}

bool ADManager::showInterstitial(const std::string&) {
    return false;
}

void ADManager::showBanner() {}
