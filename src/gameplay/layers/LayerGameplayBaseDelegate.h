#pragma once

#include "engine/core/Geometry.h"

/// What a climb reports to the scene that owns it.
class LayerGameplayBaseDelegate {
public:
    /// The metres left to the top.
    virtual void onGameplayUpdateMeters(int meters) = 0;
    virtual void onGameplayUpdateScore(int score) = 0;
    /// `from` is where the gems fly from, in world space.
    virtual void onGameplayUpdateGems(int gems, engine::Vec2 from) = 0;
    /// The run can begin.
    virtual void onGameplayStart(bool showMenu) = 0;
    /// The run has ended in a fall.
    virtual void onGameplayDeath() = 0;
    /// The run is over and a new scene is wanted.
    virtual void onGameplayEnd() = 0;
    /// Every tap, before it is judged.
    virtual void onGameplayInput() = 0;
    virtual void onGameplayMountainComplete() = 0;

protected:
    ~LayerGameplayBaseDelegate() = default;
};
