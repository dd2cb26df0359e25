/*
 * Loads typefaces with FreeType, finds installed ones through fontconfig, and gives their measures
 * and glyph pictures. get loads a face at the first request for its font and falls back to a
 * default family. Measures are read in unscaled font units and divided by the em, so they do not
 * depend on the size that rasterise last set. FreeType answers calls on a null face with an error
 * or 0, which is what makes a face that failed to load blank.
 */
#include "engine/render/FontFace.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr const char* kDefaultFamily = "sans-serif";

/// FreeType measures pixels in 64ths.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * 64);
}

std::shared_ptr<FT_FaceRec_> openFace(const std::string& path) {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library started = nullptr;
        FT_Init_FreeType(&started);
        return std::shared_ptr<FT_LibraryRec_>(started, FT_Done_FreeType);
    }();

    FT_Face opened = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &opened) != 0)
        return nullptr;
    // The deleter holds the library, which must outlast its faces.
    std::shared_ptr<FT_FaceRec_> face(opened, [held = library](FT_Face done) { FT_Done_Face(done); });
    // A face that has only fixed bitmaps is refused, and its deleter closes it.
    return FT_IS_SCALABLE(opened) ? face : nullptr;
}

std::string findInstalledFont(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);

    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The path belongs to match, so it is copied into the string before match is destroyed.
    return reinterpret_cast<const char*>(path);
}

} // namespace

FontFace& FontFace::get(const Font& font) {
    static std::map<std::pair<bool, std::string>, FontFace> faces;
    const std::pair key(font.isSystem, font.name);
    // Entries of a std::map do not move, so the references handed out stay valid. A font that
    // failed is stored under its own key, and so is logged once.
    if (const auto found = faces.find(key); found != faces.end())
        return found->second;

    FontFace face(font.isSystem ? findInstalledFont(font.name) : files::fullPath(font.name));
    if (!face._face) {
        log("Cannot load the font " + font.name);
        face = FontFace(findInstalledFont(kDefaultFamily));
    }
    return faces.emplace(key, std::move(face)).first->second;
}

FontFace::FontFace(const std::string& path) : _face(openFace(path)) {
    if (_face) {
        const rapidjson::Document adjustments = json::parse(files::read(path + ".json").value_or(""));
        // With an ascender of 1900, 2048 units to the em and a lift of 0.1, the ascent is 0.928 -
        // 0.1 = 0.828. The line height below ignores the lift.
        _ascent = toEms(_face->ascender) - json::findFloat(adjustments, "baseline_lift").value_or(0);
        _plainZero = json::findBool(adjustments, "plain_zero").value_or(false);
        // The descender is negative below the baseline: 1900 and -500 make 2400 units, or 1.17 em
        // of 2048.
        _lineHeight = toEms(_face->ascender - _face->descender);
    }
}

FontFace::GlyphId FontFace::glyphOf(char32_t character) const {
    return FT_Get_Char_Index(_face.get(), _plainZero && character == U'0' ? U'O' : character);
}

float FontFace::advance(GlyphId glyph) const {
    FT_Fixed units = 0;
    return FT_Get_Advance(_face.get(), glyph, FT_LOAD_NO_SCALE, &units) == 0 ? toEms(units) : 0;
}

float FontFace::kerning(GlyphId left, GlyphId right) const {
    FT_Vector units{};
    return FT_Get_Kerning(_face.get(), left, right, FT_KERNING_UNSCALED, &units) == 0 ? toEms(units.x) : 0;
}

FontFace::Bitmap FontFace::rasterise(GlyphId glyph, float pixelSize, float shift, int border) {
    FT_Vector offset{toFixed(shift), 0};
    // FreeType keeps the transform in the face, so each call sets it anew. The zero resolutions
    // below mean 72 dpi, where a point is a pixel.
    FT_Set_Transform(_face.get(), nullptr, &offset);
    // Hinting would change the shapes from one size to the next, which shows when text is scaled.
    if (FT_Set_Char_Size(_face.get(), 0, toFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(_face.get(), glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& ink = _face->glyph->bitmap;
    if (ink.width == 0 || ink.rows == 0)
        return {};
    CoverageImage image{static_cast<int>(ink.width) + 2 * border, static_cast<int>(ink.rows) + 2 * border, {}};
    image.values.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    // FreeType's rows may be padded, hence the pitch. With a border of 2 and an image 14 wide, the
    // first row of ink starts at 2 * 14 + 2 = 30.
    for (std::ptrdiff_t row = 0; row < ink.rows; ++row) {
        const unsigned char* source = ink.buffer + row * ink.pitch;
        std::copy(source, source + ink.width, image.values.begin() + (row + border) * image.width + border);
    }
    // The border moves the corner outwards: left 1 and top 9 become -1 and 11 for a border of 2.
    return {std::move(image), _face->glyph->bitmap_left - border, _face->glyph->bitmap_top + border};
}

float FontFace::toEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(_face->units_per_EM);
}

} // namespace engine
