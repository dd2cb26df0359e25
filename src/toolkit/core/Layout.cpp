/*
 * Centres nodes in a row or a column, and tests whether a point lies in a polygon. The row and the
 * column share centreAlong, which gets its axis and extent as member pointers.
 */
#include "toolkit/core/Layout.h"

using namespace engine;

namespace brv {

namespace {

void centreAlong(float Vec2::*axis, float Size::*extent, Vec2 position, float spacing,
                 const std::vector<Node*>& nodes) {
    // Starts one spacing short because the loop adds one per node. Three nodes of 20 with a
    // spacing of 5 total 70, so the row starts 35 before the centre.
    float total = -spacing;
    for (const Node* node : nodes)
        total += node->getBoundingBox().size.*extent + spacing;

    position.*axis -= total / 2;
    for (Node* node : nodes) {
        Vec2 anchor = node->getAnchorPoint();
        anchor.*axis = 0;
        node->setAnchorPoint(anchor);
        node->setPosition(position);

        // Measured after the move, so that the next node starts from this one's real far edge.
        const Rect box = node->getBoundingBox();
        position.*axis = box.origin.*axis + box.size.*extent + spacing;
    }
}

} // namespace

void centerObjectsOnPositionX(Vec2 position, float spacing, const std::vector<Node*>& nodes) {
    centreAlong(&Vec2::x, &Size::width, position, spacing, nodes);
}

void centerObjectsOnPositionY(Vec2 position, float spacing, const std::vector<Node*>& nodes) {
    centreAlong(&Vec2::y, &Size::height, position, spacing, nodes);
}

bool isPointInsidePolygon(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = i == 0 ? polygon.back() : polygon[i - 1];
        // Counts edges that cross the point's horizontal line to its right. A level edge fails the
        // first test, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace brv
