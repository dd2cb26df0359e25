#pragma once

#include "gameplay/objects/ObjectGameplayBase.h"

/// A decoration on the wall.
class ObjectGameplayProp : public ObjectGameplayBase {
public:
    void prepare(const std::string& file, float width, engine::Color3 tint, int collisionIndex);
};
