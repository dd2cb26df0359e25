#pragma once

#include "support/Game.h"

namespace endurance {

/// Finds the way from wherever the game is to a climb, and grabs a rock there, by touch alone. Throws, saying what
/// is on the screen, when there is no such way.
void returnToClimb(test::Game& game);

} // namespace endurance
