#pragma once

#include "endurance/Dice.h"

#include <string>

namespace endurance {

/// Flips, overwrites, drops, repeats or cuts off bytes, as a failing disk or connection does.
std::string damageBytes(std::string bytes, Dice& dice);

/// Gives JSON that still parses, with values made extreme or of the wrong kind, or dropped, repeated or moved, as a
/// careless editor or another version of the program does. What is not JSON has its bytes damaged instead.
std::string damageStructure(const std::string& text, Dice& dice);

} // namespace endurance
