#pragma once

#include <cstdint>
#include <string>

/// The player's account with its leaderboards. The desktop has no such service, so the requests are logged.
namespace engine::games_service {

void init();
/// `interactive` lets the service show its own sign-in dialog.
void signIn(bool interactive);
void submitScore(const std::string& leaderboard, std::int64_t score);

} // namespace engine::games_service
