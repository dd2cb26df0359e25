/*
 * Stores each shape as a rectangle with its own transform, and applies the node's transform and
 * colour when drawing.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color4 color) {
    const float length = from.distance(to);
    // A line without length has no direction, and the division below would fail.
    if (length == 0)
        return;
    const Vec2 along = (to - from) / length;
    // The rectangle runs along the x axis from `from`, with half the width on either side.
    _shapes.push_back({{along, {-along.y, along.x}, from}, {{0, -width / 2}, {length, width}}, color});
}

void DrawNode::drawSolidRect(const Rect& rect, Color4 color) {
    _shapes.push_back({{}, rect, color});
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Shape& shape : _shapes)
        renderer.fillRect(state.transform * shape.transform, shape.rect, state.color * shape.color);
}

} // namespace engine
