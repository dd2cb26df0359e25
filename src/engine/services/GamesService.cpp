/*
 * Answers each request to the games service with a line in the log; nothing is kept, and no result
 * is reported back to the caller.
 */
#include "engine/services/GamesService.h"

#include "engine/core/Log.h"

namespace engine::games_service {

void init() {
    log("Games service: start");
}

void signIn(bool interactive) {
    log(interactive ? "Games service: sign in" : "Games service: sign in silently");
}

void submitScore(const std::string& leaderboard, std::int64_t score) {
    log("Games service: score " + std::to_string(score) + " for " + leaderboard);
}

} // namespace engine::games_service
