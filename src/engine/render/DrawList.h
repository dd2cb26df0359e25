#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <array>
#include <memory>
#include <span>

namespace engine {

class Texture;

struct Vertex {
    /// In the target's pixels, from its lower left.
    Vec2 position;
    Vec2 texCoord;
    /// With premultiplied alpha.
    Color4 color;
};

/// Counter-clockwise from the lower left corner of the untransformed rectangle.
using Quad = std::array<Vertex, 4>;

/// Quads that go to the graphics card in one draw call.
struct Batch {
    /// As many as 16-bit indices can reach.
    static constexpr std::size_t kMaxQuads = 65536 / 4;

    enum class Pass : std::uint8_t { Blend, Overwrite, RaiseStencil, LowerStencil };

    /// The part of the target that a batch may touch.
    struct Clip {
        /// On whole pixels.
        Rect scissor;
        int stencilLevel = 0;
    };

    Pass pass = Pass::Blend;
    /// Null for plain colour.
    std::shared_ptr<Texture> texture;
    /// Whether any quad shrinks the texture so much that it needs mipmaps.
    bool minified = false;
    /// For a textured stencil: the alpha that a pixel must exceed.
    float alphaThreshold = 0;
    Clip clip;
    Rect bounds;
    std::vector<Quad> quads;
};

/// A frame, ready for the graphics card.
struct DrawList {
    PixelSize size;
    std::span<const Batch> batches;
    /// Whether the batches overwrite every pixel, which makes clearing the target needless.
    bool coversTarget = false;
};

} // namespace engine
