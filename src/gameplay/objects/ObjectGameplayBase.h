#pragma once

#include "engine/scene/Sprite.h"

/// Anything on the wall: a rock, a prop, the summit or the ground.
class ObjectGameplayBase : public engine::Sprite {
public:
    /// The generator keeps objects with the same index apart.
    void setObjectBaseCollisionIndex(int index) { _collisionIndex = index; }
    int getObjectBaseCollisionIndex() const { return _collisionIndex; }

private:
    int _collisionIndex = 0;
};
