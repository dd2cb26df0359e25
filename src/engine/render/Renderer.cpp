/*
 * Culls rectangles, pictures and glyphs against the current clip, turns the rest into quads and
 * gathers them into batches. Each quad goes through `add`, which picks the pass, then `append`,
 * which puts it into the batch that `batchFor` finds or starts. `drawClipped` runs its callbacks
 * between changes of `_clip` and `_stencil`, which the drawing methods read. A change of clip
 * closes the batches so far, so a batch has one clip throughout. `begin` must come before the
 * first drawing, as it sets the clip to the whole target.
 */
#include "engine/render/Renderer.h"

#include "engine/core/RectMath.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

using Pass = Batch::Pass;

/// How many batches back a quad looks for one that it can join.
constexpr std::size_t kLookBack = 24;
/// Screen pixels to a texel below which plain filtering starts to skip texels, and shimmers.
constexpr float kMipmapScale = 0.55f;
/// Screen pixels of clear margin that trimming leaves, for filtering to fade into.
constexpr float kTrimMargin = 2;

const std::shared_ptr<Texture> kNoTexture;

/// The pixels whose centres the rectangle covers.
Rect onWholePixels(const Rect& rect) {
    // An edge at 0.4 still covers the centre at 0.5 and rounds to 0; one at 0.6 misses it and
    // rounds to 1.
    return rectBetween({std::round(rect.minX()), std::round(rect.minY())},
                       {std::round(rect.maxX()), std::round(rect.maxY())});
}

// Two edges are enough, since the quads are parallelograms. A quarter turn fails the test and
// takes the general path.
bool isUpright(const Quad& quad) {
    return quad[0].position.y == quad[1].position.y && quad[0].position.x == quad[3].position.x;
}

// The corners start at the rectangle's origin and go along its x axis first. Target y runs up
// while texture rows run down, so the origin gets the largest texture y. The colour is
// premultiplied here: white at alpha 128 becomes 128 in all four channels.
Quad makeQuad(const Affine& transform, const Rect& rect, const Rect& texCoords, Color4 color) {
    const Vec2 corner = transform.apply(rect.origin);
    const Vec2 across = transform.xAxis * rect.size.width;
    const Vec2 up = transform.yAxis * rect.size.height;
    if (color.a != 255)
        color = color * Color4{color.a, color.a, color.a, 255};
    return {{{corner, {texCoords.minX(), texCoords.maxY()}, color},
             {corner + across, {texCoords.maxX(), texCoords.maxY()}, color},
             {corner + across + up, {texCoords.maxX(), texCoords.minY()}, color},
             {corner + up, {texCoords.minX(), texCoords.minY()}, color}}};
}

Rect toTexCoords(const Rect& pixels, const Texture& texture) {
    const Size size = texture.size();
    return {{pixels.origin.x / size.width, pixels.origin.y / size.height},
            {pixels.size.width / size.width, pixels.size.height / size.height}};
}

} // namespace

void Renderer::begin(PixelSize target, const Affine& view) {
    _target = target;
    _view = view;
    _coversTarget = false;
    truncate(0);
    setClip({{{}, target.toSize()}});
}

bool Renderer::canShow(const Rect& bounds) const {
    return hasArea(bounds) && overlap(bounds, _clip.scissor);
}

void Renderer::fillRect(const Affine& transform, const Rect& rect, Color4 color) {
    if (const Rect bounds = transform.bounds(rect); color.a > 0 && canShow(bounds))
        add(makeQuad(transform, rect, {}, color), bounds, kNoTexture, color.a == 255, false);
}

void Renderer::drawPicture(const Affine& transform, const Rect& rect, const std::shared_ptr<Texture>& texture,
                           const Rect& source, Color4 color) {
    // Without a threshold the whole rectangle counts as the stencil, whatever the picture holds.
    if (_stencil && !_stencil->alphaThreshold)
        return fillRect(transform, rect, color);
    if (color.a == 0 || !hasArea(source) || !canShow(transform.bounds(rect)))
        return;

    // The size of one source pixel in the units of `rect`; below, `scale` is its shorter side on
    // screen.
    const Size texel{rect.size.width / source.size.width, rect.size.height / source.size.height};
    const float scale =
        std::min(std::abs(texel.width) * transform.xAxis.length(), std::abs(texel.height) * transform.yAxis.length());
    const Texture::Coverage& coverage = texture->coverage();
    // The margin is reckoned in texels: at a scale of 0.25 it is 2 / 0.25 = 8, and at 4 it would
    // be half a texel, so it is raised to 1.
    const Rect kept = intersection(source, grown(coverage.visible, std::max(kTrimMargin / scale, 1.f)));
    if (!hasArea(coverage.visible) || !hasArea(kept))
        return;

    // Source rows count down and `rect` counts up, so what is cut below the kept part moves the
    // origin up. With a source 100 high, kept down to row 90 at half a unit a texel, that is 5
    // units.
    const Rect trimmed{rect.origin + texel.at(kept.minX() - source.minX(), source.maxY() - kept.maxY()),
                       {kept.size.width * texel.width, kept.size.height * texel.height}};
    add(makeQuad(transform, trimmed, toTexCoords(kept, *texture), color), transform.bounds(trimmed), texture,
        coverage.opaque && color.a == 255, scale < kMipmapScale);
}

void Renderer::drawGlyph(const Affine& transform, const Rect& rect, const std::shared_ptr<Texture>& texture,
                         const Rect& source, Color4 color) {
    if (const Rect bounds = transform.bounds(rect); canShow(bounds))
        add(makeQuad(transform, rect, toTexCoords(source, *texture), color), bounds, texture, false, false);
}

void Renderer::drawClipped(const std::function<void()>& drawStencil, std::optional<float> alphaThreshold,
                           const std::function<void()>& drawContent) {
    // The stencil buffer cannot clip what is being drawn into it.
    if (_stencil)
        return drawContent();

    const Batch::Clip outer = _clip;
    // Closes the earlier batches, so that the batch at `first` holds nothing but this stencil.
    const std::size_t first = _firstOpenBatch = _batchCount;
    _stencil = Stencil{alphaThreshold};
    drawStencil();
    _stencil.reset();
    // A stencil that drew nothing lets nothing show, so the content is not even visited.
    if (_batchCount == first)
        return;

    // Read this only before `drawContent`, which may grow `_batches` and move its elements.
    const Batch& shape = _batches[first];
    Rect bounds = shape.bounds;
    for (const Batch& batch : drawList().batches.subspan(first))
        bounds = enclosing(bounds, batch.bounds);
    // A single upright, plain rectangle needs no stencil: its batch is dropped again and the
    // scissor clips alone, at the outer level.
    const bool scissorWillDo =
        _batchCount == first + 1 && !shape.texture && shape.quads.size() == 1 && isUpright(shape.quads[0]);
    if (scissorWillDo)
        truncate(first);

    const Rect scissor = onWholePixels(intersection(outer.scissor, bounds));
    const int level = outer.stencilLevel + (scissorWillDo ? 0 : 1);
    setClip({scissor, level});
    ++_clipDepth;
    drawContent();
    --_clipDepth;

    if (!scissorWillDo) {
        // Takes the stencil back down over all that it touched, so that the next clip at this
        // level starts afresh. The quad reaches a pixel past the scissor on each side.
        setClip({outer.scissor, level});
        append(makeQuad({}, grown(scissor, 1), {}, {}), scissor, Pass::LowerStencil, kNoTexture, false);
    }
    setClip(outer);
}

void Renderer::add(const Quad& quad, const Rect& bounds, const std::shared_ptr<Texture>& texture, bool opaque,
                   bool minified) {
    if (_stencil) {
        const std::optional<float> threshold = _stencil->alphaThreshold;
        // A pixel is no more opaque than its quad, so a faint quad cannot pass. With a threshold
        // of 0.5, the limit is 127.5: alpha 127 is left out and 128 goes in.
        if (!threshold || quad[0].color.a > 255 * *threshold)
            append(quad, bounds, Pass::RaiseStencil, threshold ? texture : kNoTexture, minified);
        return;
    }
    // Outside clips the scissor is the whole target, so such a quad hides everything before it.
    // Inside one, emptying the list would also lose the batches that raised the stencil.
    if (opaque && _clipDepth == 0 && isUpright(quad) &&
        onWholePixels(intersection(bounds, _clip.scissor)) == _clip.scissor) {
        truncate(0);
        _coversTarget = true;
    }
    append(quad, bounds, opaque ? Pass::Overwrite : Pass::Blend, texture, minified);
}

void Renderer::append(const Quad& quad, const Rect& bounds, Pass pass, const std::shared_ptr<Texture>& texture,
                      bool minified) {
    Batch& batch = batchFor(bounds, pass, texture);
    batch.quads.push_back(quad);
    batch.bounds = enclosing(batch.bounds, bounds);
    // One shrunken quad sets this for its whole batch.
    batch.minified |= minified;
}

Batch& Renderer::batchFor(const Rect& bounds, Pass pass, const std::shared_ptr<Texture>& texture) {
    // A quad may be drawn earlier than its turn, as long as it passes nothing that it overlaps.
    const std::size_t oldest = std::max(_firstOpenBatch, _batchCount - std::min(_batchCount, kLookBack));
    // Goes from the newest batch back and stops at the first that overlaps the quad but cannot
    // take it. With 30 batches, none closed, it tries 29 down to 6. A picture can thus join its
    // texture's batch past a label that it does not touch.
    for (std::size_t i = _batchCount; i > oldest; --i) {
        Batch& batch = _batches[i - 1];
        if (batch.texture == texture && batch.pass == pass && batch.quads.size() < Batch::kMaxQuads)
            return batch;
        if (overlap(batch.bounds, bounds))
            break;
    }

    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    // Every field starts afresh except the quads, which `truncate` has emptied and whose memory is
    // moved back in.
    batch = {.pass = pass,
             .texture = texture,
             .alphaThreshold = _stencil ? _stencil->alphaThreshold.value_or(0) : 0,
             .clip = _clip,
             .bounds = bounds,
             .quads = std::move(batch.quads)};
    return batch;
}

void Renderer::setClip(const Batch::Clip& clip) {
    _clip = clip;
    _firstOpenBatch = _batchCount;
}

void Renderer::truncate(std::size_t batchCount) {
    for (; _batchCount > batchCount; --_batchCount) {
        _batches[_batchCount - 1].texture.reset();
        _batches[_batchCount - 1].quads.clear();
    }
    // Otherwise batches filled anew below the old mark would count as closed.
    _firstOpenBatch = std::min(_firstOpenBatch, _batchCount);
}

} // namespace engine
