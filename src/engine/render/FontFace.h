#pragma once

#include "engine/render/Font.h"
#include "engine/render/Image.h"

#include <memory>

struct FT_FaceRec_;

namespace engine {

/// A loaded typeface. Its measures are fractions of the font size.
class FontFace {
public:
    using GlyphId = unsigned;

    /// How much of each pixel a glyph covers.
    struct Bitmap {
        CoverageImage image;
        /// From the pen to the top left corner, with y up.
        int left = 0;
        int top = 0;
    };

    /// Faces are loaded once, and kept.
    static FontFace& get(const Font& font);

    /// The file at `path`; when that is no font, a face whose glyphs are all blank. A JSON file beside it may move the
    /// letters up within their line ("baseline_lift"), and draw the zero as the letter O ("plain_zero").
    explicit FontFace(const std::string& path);

    float ascent() const { return _ascent; }
    float lineHeight() const { return _lineHeight; }

    GlyphId glyphOf(char32_t character) const;
    float advance(GlyphId glyph) const;
    float kerning(GlyphId left, GlyphId right) const;

    /// `shift` moves the glyph right by a fraction of a pixel. The bitmap gets `border` clear pixels all round.
    Bitmap rasterise(GlyphId glyph, float pixelSize, float shift, int border);

private:
    float toEms(long fontUnits) const;

    std::shared_ptr<FT_FaceRec_> _face;
    float _ascent = 1;
    float _lineHeight = 1;
    bool _plainZero = false;
};

} // namespace engine
