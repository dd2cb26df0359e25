#include "engine/render/TextBlock.h"

#include "engine/core/RectMath.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr float kSmallestPixelSize = 4;
/// How far a changing scale may stretch or shrink the glyphs at hand.
constexpr float kMostStretch = 1.12f;
constexpr float kMostShrink = 0.6f;
/// The fixed sizes, for each doubling.
constexpr float kSizesPerOctave = 2;
/// Small text spaces evenly only if its glyphs can start between pixels.
constexpr float kSubpixelBelowSize = 40;
constexpr float kSubpixelSteps = 3;
/// An outline is the text again, shifted in this many directions.
constexpr int kOutlineCopies = 8;

float scaleOf(const Affine& transform) {
    return std::max(transform.xAxis.length(), transform.yAxis.length());
}

/// Allows for the rounding that turning brings.
bool isSameScale(float a, float b) {
    return std::abs(a - b) <= 1e-5f * a;
}

} // namespace

void TextBlock::setLayout(TextLayout layout) {
    _layout = std::move(layout);
    _rasterScale = 0;
}

void TextBlock::setOutline(Color3 color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
}

void TextBlock::draw(Renderer& renderer, const Affine& transform, Color4 color,
                     const std::map<int, Color3>& letterColors) {
    // Accents and slanted letters may reach out of the box.
    const float reach = _layout.style.fontSize / 2;
    const Rect ink = grown({{}, _layout.size}, reach);
    if (!std::isnormal(reach) || _layout.letters.empty() || !renderer.canShow(transform.bounds(ink)))
        return;

    const float rasterScale = chooseRasterScale(scaleOf(transform));
    if (!isSameScale(rasterScale, _rasterScale) || _atlasGeneration != GlyphAtlas::getInstance().generation())
        placeGlyphs(rasterScale);

    Affine toTarget{transform.xAxis / _rasterScale, transform.yAxis / _rasterScale, transform.origin};
    // Moving text would jitter from pixel to pixel.
    if (!_lastTransform || _lastTransform->origin == transform.origin)
        toTarget.origin = {std::round(transform.origin.x), std::round(transform.origin.y)};
    _lastTransform = transform;

    if (_outlineWidth > 0)
        drawOutline(renderer, toTarget, color.a);
    for (const auto& [glyph, pen, index] : _glyphs) {
        const auto own = letterColors.find(index);
        renderer.drawGlyph(toTarget, {pen + glyph->offset, glyph->source.size}, glyph->page, glyph->source,
                           own == letterColors.end() ? color : withAlpha(own->second, color.a));
    }
}

void TextBlock::drawOutline(Renderer& renderer, const Affine& toTarget, std::uint8_t opacity) const {
    // The copies pile up under the letters, so they must fade well ahead of them or the text would darken as it goes.
    const Color4 color = withAlpha(_outlineColor, toChannel(255 * std::pow(static_cast<float>(opacity) / 255, 8.f)));
    const float radius = _outlineWidth * _layout.style.fontSize * _rasterScale;
    for (int copy = 0; copy < kOutlineCopies && color.a > 0; ++copy) {
        const Vec2 shift = Vec2::fromAngle(360.f * static_cast<float>(copy) / kOutlineCopies) * radius;
        for (const auto& [glyph, pen, index] : _glyphs)
            renderer.drawGlyph(toTarget, {pen + glyph->offset + shift, glyph->source.size}, glyph->page, glyph->source,
                               color);
    }
}

float TextBlock::chooseRasterScale(float scale) const {
    const float fontSize = _layout.style.fontSize;
    float pixelSize = scale * fontSize;
    if (_lastTransform && !isSameScale(scale, scaleOf(*_lastTransform))) {
        if (scale <= _rasterScale * kMostStretch && scale >= _rasterScale * kMostShrink)
            return _rasterScale;
        pixelSize = std::exp2(std::ceil(std::log2(pixelSize) * kSizesPerOctave) / kSizesPerOctave);
    }
    return std::clamp(pixelSize, kSmallestPixelSize, GlyphAtlas::kLargestPixelSize) / fontSize;
}

void TextBlock::placeGlyphs(float rasterScale) {
    GlyphAtlas& atlas = GlyphAtlas::getInstance();
    atlas.trim();
    _atlasGeneration = atlas.generation();
    _rasterScale = rasterScale;
    _glyphs.clear();

    // Half pixels of size are close enough, and let more labels share their glyphs.
    const float pixelSize = std::round(2 * rasterScale * _layout.style.fontSize) / 2;
    const float steps = pixelSize < kSubpixelBelowSize ? kSubpixelSteps : 1;
    for (const TextLayout::Letter& letter : _layout.letters) {
        const float step = std::round(letter.pen.x * rasterScale * steps);
        const Vec2 pen{std::floor(step / steps), std::round(letter.pen.y * rasterScale)};
        const float shift = (step - pen.x * steps) / steps;
        if (const GlyphAtlas::Glyph& glyph = atlas.get(*_layout.style.face, letter.glyph, pixelSize, shift); glyph.page)
            _glyphs.push_back({&glyph, pen, letter.index});
    }
}

} // namespace engine
