/*
 * Picks the rock from which a climb starts and searches the wall for a route from there to a final
 * rock. The overload for live rocks copies the three deciding fields into plain records and defers
 * to the record version, so both follow one rule. The route search begins with that same choice
 * and spreads from rock to rock by the climber's reach.
 */
#include "gameplay/map/RockChoice.h"

#include "gameplay/map/generator/RockRules.h"
#include "gameplay/objects/Metre.h"

#include <algorithm>
#include <cmath>

const MapRock& chooseStartRock(const std::vector<MapRock>& rocks) {
    const MapRock* checkpoint = nullptr;
    const MapRock* foot = &rocks.front();
    for (const MapRock& rock : rocks) {
        // The strict comparison keeps the earlier rock in the list when two checkpoints are
        // equally high.
        if (rock.rock_checkpoint && (!checkpoint || rock.rock_distance > checkpoint->rock_distance))
            checkpoint = &rock;
        if (rock.rock_path == kMainPath && rock.rock_distance < foot->rock_distance)
            foot = &rock;
    }
    return checkpoint ? *checkpoint : *foot;
}

ObjectGameplayRock* chooseStartRock(const RockList& rocks) {
    std::vector<MapRock> records;
    for (const ObjectGameplayRock* rock : rocks)
        records.push_back({.rock_checkpoint = rock->getRockCheckpoint(),
                           .rock_path = rock->getRockPath(),
                           .rock_distance = rock->getRockDistance()});
    // The records stand in the same order as the rocks, so the chosen record's offset is also the
    // index of its rock.
    return rocks[static_cast<std::size_t>(&chooseStartRock(records) - records.data())];
}

bool canReachSummit(std::vector<MapRock> rocks) {
    // Chosen before the sort, because ties are settled by list order and the returned reference
    // points into the list.
    std::vector<MapRock> held{chooseStartRock(rocks)};
    // In order of height, so that the search round each rock covers only its own stretch of a tall wall.
    std::ranges::sort(rocks, {}, &MapRock::position_y);
    std::vector<bool> reached(rocks.size());
    const float stride = kStride * metre();
    const float beyondEdge = kReachBeyondRock * metre();

    while (!held.empty()) {
        const MapRock from = held.back();
        held.pop_back();
        // A broken rock may be put on the stack, but the route does not go on from it.
        if (from.rock_broken)
            continue;
        if (from.rock_final)
            return true;
        // Two strides either way is 4 m, more than the reach of 2.25 m plus half a rock's width
        // for rocks of the generator's sizes.
        auto rock = std::ranges::lower_bound(rocks, from.position_y - 2 * stride, {}, &MapRock::position_y);
        for (; rock != rocks.end() && rock->position_y <= from.position_y + 2 * stride; ++rock) {
            const float distance = std::hypot(rock->position_x - from.position_x, rock->position_y - from.position_y);
            auto isReached = reached.begin() + (rock - rocks.begin());
            // For a rock 0.5 m wide, this accepts distances from 1.5 to 2.5 m: too near fails as
            // well as too far. The mark stops a rock from being pushed again, so the search ends.
            if (!*isReached && std::abs(distance - stride) <= rock->size / 2 + beyondEdge) {
                *isReached = true;
                held.push_back(*rock);
            }
        }
    }
    return false;
}

float sideOfNextRock(const RockList& rocks, const ObjectGameplayRock* from) {
    for (const ObjectGameplayRock* rock : rocks) {
        const engine::Vec2 offset = rock->getPosition() - from->getPosition();
        // Takes the first match in list order, not the nearest, so the answer depends on how the
        // list is ordered.
        if (rock != from && rock->getRockPath() == from->getRockPath() && offset.y >= 0)
            return offset.x == 0 ? 0 : std::copysign(1.f, offset.x);
    }
    return 0;
}
