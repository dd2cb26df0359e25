#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"

namespace engine {

class Renderer {
public:
    void fillRect(const Affine&, const Rect&, Color4) {}
};

} // namespace engine
