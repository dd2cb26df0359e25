#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes, in the node's own space.
class DrawNode : public Node {
public:
    void drawLine(Vec2 from, Vec2 to, float width, Color4 color);
    void drawSolidRect(const Rect& rect, Color4 color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Shape {
        Affine transform;
        Rect rect;
        Color4 color;
    };

    std::vector<Shape> _shapes;
};

} // namespace engine
