#pragma once

#include "engine/scene/Sprite.h"

#include <vector>

namespace endurance {

/// The buttons whose centre is on the screen and under no other button, topmost first. A layer's background counts.
std::vector<engine::Sprite*> buttonsInReach();

/// Whether the climber is alive and a tap on the wall would get through to him.
bool isClimbInReach();

} // namespace endurance
