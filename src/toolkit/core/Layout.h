#pragma once

#include "engine/scene/Node.h"

namespace brv {

/// Lays the nodes out from left to right, as a row centred on `position`. It moves their anchors to their left edges.
void centerObjectsOnPositionX(engine::Vec2 position, float spacing, const std::vector<engine::Node*>& nodes);
/// The same as a column, from the bottom up.
void centerObjectsOnPositionY(engine::Vec2 position, float spacing, const std::vector<engine::Node*>& nodes);

/// By the even-odd rule.
bool isPointInsidePolygon(const std::vector<engine::Vec2>& polygon, engine::Vec2 point);

} // namespace brv
