/*
 * Turns UTF-8 bytes into letters with pen positions. The bytes are decoded into characters once,
 * then lines are taken from them one by one, each telling where the next starts. Only when the
 * widest line is known are the letters shifted into place. The style's face must not be null, as
 * even an empty text makes one line and asks for its height.
 */
#include "engine/render/TextLayout.h"

#include <bit>
#include <utility>

namespace engine {

namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

/// A broken sequence becomes one replacement character.
std::u32string decodeUtf8(std::string_view bytes) {
    const auto leadingOnes = [&](std::size_t at) { return std::countl_one(static_cast<unsigned char>(bytes[at])); };
    std::u32string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const int announced = leadingOnes(at);
        // The mask strips the length bits. For C3 A9 two bytes are announced, 0x1f leaves 3, and
        // the next byte gives 3 << 6 | 0x29 = 0xe9.
        char32_t character = static_cast<unsigned char>(bytes[at++]) & (0x7fu >> announced);
        int length = 1;
        for (; length < announced && at < bytes.size() && leadingOnes(at) == 1; ++length)
            character = character << 6 | (static_cast<unsigned char>(bytes[at++]) & 0x3fu);
        // A stray continuation byte announces 1 and fails here. A byte that cut a sequence short
        // was not consumed, so it is decoded afresh.
        const bool sound = announced == 0 || (announced >= 2 && announced <= 4 && length == announced);
        text.push_back(sound ? character : kReplacementCharacter);
    }
    return text;
}

bool isSpace(char32_t character) {
    return character <= U' ';
}

struct Line {
    std::vector<TextLayout::Letter> letters;
    float width = 0;
    /// Where the next line starts; past the end of the text after the last one.
    std::size_t next = 0;
};

Line takeLine(const std::u32string& text, std::size_t start, const TextLayout::Style& style) {
    Line line;
    std::optional<FontFace::GlyphId> previous;
    // The line as it was at the end of the last whole word.
    std::size_t wordLetters = 0;
    float wordWidth = 0;
    std::size_t wordStart = start;

    std::size_t at = start;
    for (; at < text.size() && text[at] != U'\n'; ++at) {
        if (text[at] == U'\r')
            continue;
        const bool space = isSpace(text[at]);
        const FontFace::GlyphId glyph = style.face->glyphOf(space ? U' ' : text[at]);
        const float pen = line.width + (previous ? style.face->kerning(*previous, glyph) * style.fontSize : 0);
        const float end = pen + style.face->advance(glyph) * style.fontSize;
        previous = glyph;

        if (space) {
            // Only the first space after a word changes the count, so the width stops at the
            // word's end however many spaces follow.
            if (std::exchange(wordLetters, line.letters.size()) != line.letters.size())
                wordWidth = line.width;
            wordStart = at + 1;
        } else if (style.wrapWidth > 0 && end > style.wrapWidth && !line.letters.empty()) {
            if (wordLetters == 0)
                return {std::move(line.letters), line.width, at};
            line.letters.resize(wordLetters);
            return {std::move(line.letters), wordWidth, wordStart};
        } else {
            line.letters.push_back({glyph, static_cast<int>(at), {pen, 0}});
        }
        line.width = end;
    }
    // Skips the line feed, or passes the end and stops the caller's loop. "a\n" thus gives a
    // second, empty line.
    line.next = at + 1;
    return line;
}

float shareOfSlack(TextAlign align) {
    switch (align) {
    case TextAlign::Centre: return 0.5f;
    case TextAlign::Right: return 1;
    default: return 0;
    }
}

} // namespace

TextLayout TextLayout::of(std::string_view utf8, const Style& style) {
    const std::u32string text = decodeUtf8(utf8);
    TextLayout layout{style};
    std::vector<Line> lines;
    for (std::size_t start = 0; start <= text.size(); start = lines.back().next) {
        lines.push_back(takeLine(text, start, style));
        layout.size.width = std::max(layout.size.width, lines.back().width);
    }

    const float lineHeight = style.face->lineHeight() * style.fontSize;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size.height = lineHeight * static_cast<float>(lines.size());
    float baseline = layout.size.height - style.face->ascent() * style.fontSize;
    for (const Line& line : lines) {
        const Vec2 start{(layout.size.width - line.width) * shareOfSlack(style.align), baseline};
        for (const Letter& letter : line.letters)
            layout.letters.push_back({letter.glyph, letter.index, start + letter.pen});
        baseline -= lineHeight;
    }
    return layout;
}

} // namespace engine
