#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "game_state/GameData.h"

/// The names of the skins from which the climber's three parts come.
struct ClimberLook {
    std::string head;
    std::string outfit;
    std::string tattoo;
};

/// A selection that is out of range or still locked gives the first skin.
ClimberLook selectedLook(const GameData::ITEMS& items);

/// Sets the skin and the attachments of the climber's skeleton. A part with an unknown name stays as it is.
void dress(engine::SkeletonNode& skeleton, const ClimberLook& look);

/// The colours of the sparks that the free hand leaves; only cave tattoos have any.
std::vector<engine::Color3> trailColorsOf(const ClimberLook& look);
