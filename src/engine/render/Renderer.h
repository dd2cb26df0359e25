#pragma once

#include "engine/core/Affine.h"
#include "engine/render/DrawList.h"

#include <functional>

namespace engine {

/// Turns what the nodes draw into a short list of batches. It makes no GL calls: `Gpu` plays the list.
///
/// Where there is no graphics card every pixel costs, so it leaves out what is off screen, hidden behind an opaque
/// full-screen quad, or in the clear margin of a picture, and does not blend what is opaque.
class Renderer {
public:
    /// Starts a new list for a target of that size. `view` takes world space to its pixels.
    void begin(PixelSize target, const Affine& view = {});
    const Affine& view() const { return _view; }
    /// Empties the list once it has been played, so that it keeps no texture alive.
    void end() { truncate(0); }
    /// Valid until `end` or the next `begin`.
    DrawList drawList() const { return {_target, std::span(_batches).first(_batchCount), _coversTarget}; }

    /// Whether anything within these bounds, in the target's pixels, could show.
    bool canShow(const Rect& bounds) const;

    void fillRect(const Affine& transform, const Rect& rect, Color4 color);
    /// Stretches the `source` pixels of the texture, counted from its top left, over `rect`.
    void drawPicture(const Affine& transform, const Rect& rect, const std::shared_ptr<Texture>& texture,
                     const Rect& source, Color4 color);
    /// The same for a glyph, which is made at about the size it is shown and has no margin to spare.
    void drawGlyph(const Affine& transform, const Rect& rect, const std::shared_ptr<Texture>& texture,
                   const Rect& source, Color4 color);

    /// Shows what `drawContent` draws only where `drawStencil` draws. Clips may be nested.
    void drawClipped(const std::function<void()>& drawStencil, std::optional<float> alphaThreshold,
                     const std::function<void()>& drawContent);

private:
    struct Stencil {
        std::optional<float> alphaThreshold;
    };

    void add(const Quad& quad, const Rect& bounds, const std::shared_ptr<Texture>& texture, bool opaque, bool minified);
    void append(const Quad& quad, const Rect& bounds, Batch::Pass pass, const std::shared_ptr<Texture>& texture,
                bool minified);
    Batch& batchFor(const Rect& bounds, Batch::Pass pass, const std::shared_ptr<Texture>& texture);
    void setClip(const Batch::Clip& clip);
    void truncate(std::size_t batchCount);

    PixelSize _target;
    Affine _view;

    /// Those past the count are spares, kept for their memory.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// The batches before this one have another clip, and take no more quads.
    std::size_t _firstOpenBatch = 0;
    bool _coversTarget = false;

    Batch::Clip _clip;
    int _clipDepth = 0;
    /// Set while a stencil is being drawn.
    std::optional<Stencil> _stencil;
};

} // namespace engine
