#pragma once

#include "engine/scene/Weak.h"
#include "gameplay/map/MapFile.h"
#include "gameplay/map/MapWorld.h"
#include "gameplay/objects/ObjectGameplayParrot.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "toolkit/widgets/BRVNodeLayer.h"

class LayerGameplayLoading;

/// The lowest of the playing layers. It loads or generates the wall, puts the climber at his start, and follows him
/// with the camera. `content_node` is the world node: the parent of everything that the camera moves.
class LayerGameplayBaseMap : public brv::BRVNodeLayer {
public:
    using MAP_OBJECT_ROCK = MapRock;
    using MAP_OBJECT_PROP = MapProp;

    /// Of the climber and the parrot, in the world node.
    static constexpr int kPlayerZ = 10;

    /// Chooses the wall, a mountain's or the cave's. Call it before `prepare`.
    void setMapFile(const MapFile& file) { _mapFile = file; }
    /// A stored wall is ready, and `onLoadComplete` has run, when this returns; a new one takes some two seconds.
    virtual void prepare();
    /// Dresses the climber anew.
    void prepareSkin();

    bool isInCave() const { return _mapFile.isCave(); }
    /// Metres.
    int getHeight() const { return _world->wall.height; }
    const MapWorld& getWorld() const { return *_world; }
    /// Those near the climber. A grab goes to the first in this list that is within reach.
    const CulledList<ObjectGameplayRock>::List& getActiveRocks() const { return _world->rocks.active(); }
    /// Null while it is far away.
    ObjectGameplayTop* findSummit() const;
    ObjectGameplayPlayer* getPlayer() const { return _player; }
    /// The start rock, then the one that the climber holds. Null until the wall is ready.
    ObjectGameplayRock* getCurrentRock() const { return _currentRock; }

protected:
    virtual void onLoadComplete(bool groundStart);
    virtual void onSaveComplete() {}
    void onExit() override;

    /// Writes the wall as it is now to its file.
    void save();

    void setCurrentRock(ObjectGameplayRock* rock) { _currentRock = rock; }
    /// Takes a rock off the wall for good: no tap finds it and no file keeps it. It stays in the world node, to fall.
    void breakAway(const ObjectGameplayRock* rock) { _world->rocks.letGo(rock); }
    /// Puts a fresh climber in the place of the present one, if any.
    ObjectGameplayPlayer* createPlayer();
    /// The same for the parrot. `position` is in the world node.
    ObjectGameplayParrot* createParrot(engine::Vec2 position);
    /// Null when there is none, or it has flown away.
    ObjectGameplayParrot* getParrot() const { return _parrot; }

    /// Keeps in the world node only what is near the rock last looked at; without `cull`, brings everything back.
    void calculateOptimizations(bool cull);
    void calculateCameraInitial(const ObjectGameplayRock* rock, bool groundStart);
    /// Follows a grab. The first one from the ground waits for the climber's jump.
    void calculateCamera(const ObjectGameplayRock* rock, bool fromGround);
    /// The world node's position that shows its `point` at the given fractions of the play area.
    engine::Vec2 viewShowing(engine::Vec2 point, engine::Vec2 fractions) const;
    /// The world node's position at the start of a run.
    engine::Vec2 initialView(const ObjectGameplayRock* rock, bool groundStart) const;

private:
    void load();
    /// One step of generation, which continues the main path from the rock and arranges for the next step.
    void calculateMap(const ObjectGameplayRock* from);
    void calculateLoadingStep();
    void calculateStart();
    void startOnGround();
    void askForRating();

    MapFile _mapFile = MapFile::ofMountain(0);
    std::optional<MapWorld> _world;
    engine::Vec2 _cullingCentre;

    ObjectGameplayPlayer* _player = nullptr;
    engine::Weak<ObjectGameplayParrot> _parrot;
    engine::Weak<ObjectGameplayRock> _currentRock;

    LayerGameplayLoading* _loading = nullptr;
    int _loadingStep = 0;
};
