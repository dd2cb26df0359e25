#pragma once

#include "engine/scene/Node.h"

/// Pieces of a bar that leave over the top edge of the screen together, and come back to where they stood.
class BarGroup {
public:
    /// The node's present position is its home.
    void add(engine::Node* node) { _pieces.push_back({node, node->getPosition()}); }
    /// For later slides; the pieces stay where they are.
    void moveHomes(engine::Vec2 offset);

    /// Does nothing when the group is there already, or on its way.
    void setVisible(bool visible, bool instant);

private:
    struct Piece {
        engine::Node* node;
        engine::Vec2 home;
    };

    std::vector<Piece> _pieces;
    bool _visible = true;
};
