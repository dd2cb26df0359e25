#pragma once

#include "gameplay/map/CulledList.h"
#include "gameplay/map/MapRecords.h"
#include "gameplay/objects/ObjectGameplayProp.h"
#include "gameplay/objects/ObjectGameplayRock.h"

class ObjectGameplayBot;
class ObjectGameplayTop;

/// Everything on one wall: it builds the objects from their records, and keeps only the near ones in the world node.
/// Culling and the generator remove objects for good, so whoever remembers one across steps holds it in a `Weak`.
class MapWorld {
public:
    MapWorld(engine::Node* worldNode, const Wall& whichWall);

    /// The rock with index 0 is marked as the first.
    ObjectGameplayRock* createNewRockFromConfig(const MapRock& record, int index);
    /// Null when the picture is not among the assets.
    ObjectGameplayProp* createNewPropFromConfig(const MapProp& record);
    /// Also clears away the props that would show above the summit, and paints the wall below it.
    ObjectGameplayTop* createNewTopRelative(const ObjectGameplayRock* finalRock);
    ObjectGameplayBot* createNewBotRelative(const ObjectGameplayRock* startRock);

    /// Builds a stored wall, with its summit.
    void build(const MapContent& content);
    /// The rocks and props as they are now, the active ones first.
    MapContent content() const;

    /// Keeps in the world node only what is near the point.
    void cullAround(engine::Vec2 centre);
    void bringBackAll();
    void releaseParked();

    const Wall wall;
    CulledList<ObjectGameplayRock> rocks;
    CulledList<ObjectGameplayProp> props;
    /// The summit, the paint below it, and the ground.
    CulledList<ObjectGameplayBase> others;

private:
    void expectSummit() const;
    void paintWallBelow(const engine::Rect& summit, float width);
    /// How wide the paint must be to lie behind every rock and prop.
    float measureWall(engine::Vec2 finalRock) const;
};
