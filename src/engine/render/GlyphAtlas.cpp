#include "engine/render/GlyphAtlas.h"

namespace engine {

namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 3;
/// Shelves come in heights that are multiples of this, so that glyphs of nearly one height share them.
constexpr int kShelfStep = 8;
/// Clear pixels round a glyph: one inside its quad for the edge to fade into, and one outside for filtering to read.
constexpr int kBorder = 2;

} // namespace

GlyphAtlas& GlyphAtlas::getInstance() {
    static GlyphAtlas instance;
    return instance;
}

const GlyphAtlas::Glyph& GlyphAtlas::get(FontFace& face, FontFace::GlyphId id, float pixelSize, float shift) {
    const auto [entry, isNew] = _glyphs.try_emplace({&face, id, pixelSize, shift});
    if (isNew)
        entry->second = store(face.rasterise(id, pixelSize, shift, kBorder));
    return entry->second;
}

void GlyphAtlas::trim() {
    if (_pages.size() <= kMaxPages)
        return;
    _glyphs.clear();
    _pages.clear();
    _shelves.clear();
    ++_generation;
}

GlyphAtlas::Glyph GlyphAtlas::store(FontFace::Bitmap bitmap) {
    const CoverageImage& image = bitmap.image;
    if (image.values.empty() || image.width > kPageSide || image.height > kPageSide)
        return {};

    Shelf& shelf = shelfFor(image);
    const int left = std::exchange(shelf.filled, shelf.filled + image.width);
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Vec2 size = point(image.width - 2, image.height - 2);
    Glyph glyph{_pages[shelf.page],
                {point(left + 1, shelf.top + 1), {size.x, size.y}},
                point(bitmap.left + 1, bitmap.top - image.height + 1)};
    glyph.page->paint({left, shelf.top, std::move(bitmap.image)});
    return glyph;
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(const CoverageImage& image) {
    const int height = (image.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= height && 2 * shelf.height <= 3 * height && shelf.filled + image.width <= kPageSide)
            return shelf;

    int top = _shelves.empty() ? kPageSide : _shelves.back().top + _shelves.back().height;
    if (top + height > kPageSide) {
        _pages.push_back(std::make_shared<Texture>(PixelSize{kPageSide, kPageSide}));
        top = 0;
    }
    return _shelves.emplace_back(Shelf{_pages.size() - 1, top, height});
}

} // namespace engine
