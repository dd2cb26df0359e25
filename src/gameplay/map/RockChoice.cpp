#include "gameplay/map/RockChoice.h"

#include "gameplay/map/MapRecords.h"

ObjectGameplayRock* chooseStartRock(const RockList& rocks) {
    ObjectGameplayRock* checkpoint = nullptr;
    ObjectGameplayRock* foot = rocks.front();
    for (ObjectGameplayRock* rock : rocks) {
        if (rock->getRockCheckpoint() && (!checkpoint || rock->getRockDistance() > checkpoint->getRockDistance()))
            checkpoint = rock;
        if (rock->getRockPath() == kMainPath && rock->getRockDistance() < foot->getRockDistance())
            foot = rock;
    }
    return checkpoint ? checkpoint : foot;
}

float sideOfNextRock(const RockList& rocks, const ObjectGameplayRock* from) {
    for (const ObjectGameplayRock* rock : rocks) {
        const engine::Vec2 offset = rock->getPosition() - from->getPosition();
        if (rock != from && rock->getRockPath() == from->getRockPath() && offset.y >= 0)
            return offset.x == 0 ? 0 : std::copysign(1.f, offset.x);
    }
    return 0;
}
