#pragma once

#include "engine/render/FontFace.h"
#include "engine/render/Texture.h"

#include <map>
#include <tuple>

namespace engine {

/// The glyphs of every face and size, packed into a few textures. When those are full it starts afresh.
class GlyphAtlas {
public:
    static constexpr float kLargestPixelSize = 400;

    struct Glyph {
        /// Null for a glyph without ink.
        std::shared_ptr<Texture> page;
        /// In the page's pixels.
        Rect source;
        /// From the pen to the lower left corner.
        Vec2 offset;
    };

    static GlyphAtlas& getInstance();

    /// The glyph stays valid for as long as `generation` stays the same.
    const Glyph& get(FontFace& face, FontFace::GlyphId id, float pixelSize, float shift);
    /// Starts a new generation if the atlas has outgrown its budget.
    void trim();
    unsigned generation() const { return _generation; }

    std::size_t glyphCount() const { return _glyphs.size(); }
    std::size_t pageCount() const { return _pages.size(); }

private:
    /// A row of a page, filled from the left with glyphs of about one height.
    struct Shelf {
        std::size_t page = 0;
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    Glyph store(FontFace::Bitmap bitmap);
    Shelf& shelfFor(const CoverageImage& image);

    std::map<std::tuple<const FontFace*, FontFace::GlyphId, float, float>, Glyph> _glyphs;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    unsigned _generation = 0;
};

} // namespace engine
