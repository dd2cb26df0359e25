#pragma once

#include "gameplay/map/MapWorld.h"

/// Places one of the theme's props near the rock, clear of all rocks and of the other props of its layer. Null when it
/// finds no room.
ObjectGameplayProp* createNewPropRelative(MapWorld& world, const ObjectGameplayRock* rock);
