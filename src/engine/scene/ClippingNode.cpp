/*
 * Hands the renderer the stencil, under this node's transform alone, and the node's own tree to be
 * clipped by it.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    if (!_stencil)
        return Node::drawTree(renderer, state);
    renderer.drawClipped([&] { _stencil->visit(renderer, {state.transform}); }, _alphaThreshold,
                         [&] { Node::drawTree(renderer, state); });
}

} // namespace engine
