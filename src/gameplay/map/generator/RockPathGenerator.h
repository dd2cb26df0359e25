#pragma once

#include "gameplay/map/MapWorld.h"

/// Grows a wall from the bottom up: a main path of rocks one arm span apart, its side branches, and the props round
/// them. It works on a world that has not been culled yet.
class RockPathGenerator {
public:
    /// The first rock will lie at `origin`.
    RockPathGenerator(MapWorld& world, engine::Vec2 origin, int mountainIndex);

    /// Continues the main path from the rock, or begins it when that is null, by one rock or more: up to the first that
    /// is `metres` high or final, which is returned.
    ObjectGameplayRock* climb(const ObjectGameplayRock* from, int metres);

private:
    /// Places a rock with all its branches and props. Null when a side rock finds no room.
    ObjectGameplayRock* createNewRockRelative(const ObjectGameplayRock* anchor, int path);
    engine::Vec2 drawPosition(const ObjectGameplayRock* anchor, int path) const;
    /// Whether a rock can go there. The main path makes room by removing side rocks and props.
    bool claimSpace(engine::Vec2 position, float width, int path);
    MapRock drawRecord(engine::Vec2 position, float width, int path) const;
    void growBranches(const ObjectGameplayRock* rock);
    void scatterProps(const ObjectGameplayRock* rock);

    MapWorld& _world;
    engine::Vec2 _origin;
    int _mountainIndex;
};
