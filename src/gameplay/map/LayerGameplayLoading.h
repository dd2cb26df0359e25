#pragma once

#include "toolkit/widgets/BRVNodeLayer.h"

/// Covers the screen, and takes every touch, while a wall is being generated.
class LayerGameplayLoading : public brv::BRVNodeLayer {
public:
    void prepare(bool cave);
    /// Shows how far the journey has come, from 0 to 9.
    void prepareStep(bool cave, int step);
    /// Flashes white, uncovers the world, and removes itself.
    void destroy();

private:
    engine::Sprite* _map = nullptr;
    engine::Sprite* _step = nullptr;
};
