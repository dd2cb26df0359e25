#pragma once

#include "engine/scene/Node.h"

struct Sparkles {
    /// Opposite corners of the area in which stars appear, in the parent's space.
    engine::Vec2 from;
    engine::Vec2 to;
    /// A star is between a fifth and two fifths of this high.
    float size = 0;
    /// Whether a star shrinks as it fades.
    bool shrink = true;
    int z = 0;
};

/// Keeps adding little stars that sink and fade, in place of any sparkles that the node had.
void sparkle(engine::Node* parent, const Sparkles& sparkles);
