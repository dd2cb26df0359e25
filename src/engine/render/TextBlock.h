#pragma once

#include "engine/core/Affine.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Renderer;

/// Draws a laid-out text. At rest its glyphs are made for the very pixels they cover; while its scale changes it makes
/// do with a few fixed sizes, so that an animation does not rasterise in every frame.
class TextBlock {
public:
    void setLayout(TextLayout layout);
    const TextLayout& layout() const { return _layout; }

    /// `width` is a fraction of the font size; 0 is no outline.
    void setOutline(Color3 color, float width);

    void draw(Renderer& renderer, const Affine& transform, Color4 color, const std::map<int, Color3>& letterColors);

private:
    struct PlacedGlyph {
        const GlyphAtlas::Glyph* glyph;
        /// In the raster's pixels.
        Vec2 pen;
        int index;
    };

    float chooseRasterScale(float scale) const;
    void placeGlyphs(float rasterScale);
    void drawOutline(Renderer& renderer, const Affine& toTarget, std::uint8_t opacity) const;

    TextLayout _layout;
    Color3 _outlineColor;
    float _outlineWidth = 0;
    std::optional<Affine> _lastTransform;

    std::vector<PlacedGlyph> _glyphs;
    /// Raster pixels to a unit of the layout; 0 when the glyphs have yet to be placed.
    float _rasterScale = 0;
    unsigned _atlasGeneration = 0;
};

} // namespace engine
