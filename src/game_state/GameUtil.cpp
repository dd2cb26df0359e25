/*
 * Static shortcuts to the local clock, the games service, the navigator and the ad manager; the
 * class holds no state of its own.
 */
#include "game_state/GameUtil.h"

#include "engine/core/Clock.h"
#include "engine/services/GamesService.h"
#include "game_state/ADManager.h"
#include "game_state/GameData.h"
#include "game_state/Navigator.h"
#include "toolkit/core/BRVUserData.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {
constexpr const char* kLeaderboard = "VANTORRA_SCORE";
}

int GameUtil::getUnsynchedTime() {
    // Clamped before the cast: a clock past the range of int gives the largest int instead of
    // wrapping to a negative stamp.
    return static_cast<int>(std::clamp<std::int64_t>(Clock::epochSeconds(), 0, std::numeric_limits<int>::max()));
}

std::int64_t GameUtil::getRemainingTime(int stamp, int duration) {
    // Summed in 64 bits, as stamp plus duration may overflow an int. Stamp 1000 and duration 300
    // leave 100 at clock 1200 and 0 at 1400.
    return std::max<std::int64_t>(std::int64_t{stamp} + duration - Clock::epochSeconds(), 0);
}

void GameUtil::submitHighScore(unsigned int score) {
    games_service::submitScore(kLeaderboard, score);
}

void GameUtil::showLeaderboards() {
    if (brv::BRVUserData::getInstance().getBool(kSignedInKey, false))
        return;
    games_service::init();
    games_service::signIn(/*interactive=*/true);
    submitHighScore(static_cast<unsigned int>(GameData::general.score_high));
}

void GameUtil::showRate() {
    Navigator::current().openRateScreen();
}

void GameUtil::showBanner() {
    ADManager::getInstance().showBanner();
}

void GameUtil::submitAnalytics(const std::string&, const std::string&, const std::string&, int) {}
