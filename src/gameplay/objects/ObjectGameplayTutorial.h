#pragma once

#include "engine/scene/Node.h"

/// A blinking instruction over a darkened play area. It fills its parent, which it must have before `prepare`.
class ObjectGameplayTutorial : public engine::Node {
public:
    void prepare(const std::string& text);
    void destroy() { removeFromParent(); }
};
