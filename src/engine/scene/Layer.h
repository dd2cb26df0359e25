#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that covers the frame.
class Layer : public Node {
public:
    Layer();
};

/// The root of a tree that the director can put on stage.
class Scene final : public Layer {};

} // namespace engine
