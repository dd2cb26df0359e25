#pragma once

#include "engine/scene/Sprite.h"

/// "PEAK IN 100 M", shown before the first tap of a run.
class ObjectGameplayMetersLeftLarge : public engine::Sprite {
public:
    void prepare(int meters, float height);
    void destroy();
};

/// "80 METERS", shown in passing. It must have a parent before `prepare`.
class ObjectGameplayMetersLeftSmall : public engine::Node {
public:
    void prepare(int meters);
    void destroy(float delay);
};
