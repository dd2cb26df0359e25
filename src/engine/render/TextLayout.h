#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/FontFace.h"

namespace engine {

/// A text broken into lines, with every letter placed.
struct TextLayout {
    struct Style {
        FontFace* face = nullptr;
        float fontSize = 0;
        /// 0 for no limit.
        float wrapWidth = 0;
        TextAlign align = TextAlign::Left;
    };

    struct Letter {
        FontFace::GlyphId glyph = 0;
        /// Among the text's characters.
        int index = 0;
        /// On the baseline, from the lower left corner of the text's box.
        Vec2 pen;
    };

    static TextLayout of(std::string_view utf8, const Style& style);

    Style style;
    std::vector<Letter> letters;
    Size size;
    int lineCount = 0;
};

} // namespace engine
