#pragma once

// Players at different stages of the game. Each is an edit for `test::Game::start`.

namespace endurance::saves {

/// Has gems to spend, and a chest, a quest's reward and a cave waiting.
void rich();
/// Owns every skin and has just collected every reward, so the game has only its social panels left to offer.
void veteran();

} // namespace endurance::saves
