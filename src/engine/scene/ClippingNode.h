#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// Shows its children only where its stencil would be drawn.
class ClippingNode : public Node {
public:
    /// The stencil is placed in this node's space, but is no child of it and does not show. Without one, nothing is
    /// clipped.
    explicit ClippingNode(Node* stencil = nullptr) : _stencil(stencil) {}

    /// Only the stencil's pixels with a greater alpha (0 to 1) count. Without a threshold its whole quads do.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> _stencil;
    std::optional<float> _alphaThreshold;
};

} // namespace engine
