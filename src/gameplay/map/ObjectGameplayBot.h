#pragma once

#include "gameplay/objects/ObjectGameplayBase.h"

/// The ground at the foot of a wall.
class ObjectGameplayBot : public ObjectGameplayBase {
public:
    static constexpr float kMetresWide = 8;
    /// Anchored here, and placed where the climber is, the ground is under his feet.
    static constexpr engine::Vec2 kStartRockAnchor{0.385f, 1.245f};

    void prepare(const std::string& texture, float width, int skin, bool cave);

private:
    void addAnimation(const std::string& name);
};
