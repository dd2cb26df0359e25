#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace brv {

/// Sends `amount` of something from one point of world space to another, shared among at most `mostObjects` sprites
/// on curved paths. Each sprite reports its share to `onLaunch` at once, and to `onArrive` as it lands.
void flyObjectsFromTo(engine::Node* parent, const std::string& file, int zOrder, float height, engine::Color3 color,
                      engine::Vec2 from, engine::Vec2 to, int amount, int mostObjects, bool rotate, bool fade,
                      bool shrink, const engine::Callback<int>& onLaunch, const engine::Callback<int>& onArrive);

} // namespace brv
