/*
 * Draws labels and checks them by their measured boxes and by the pixels of screenshots. show()
 * places a label at the middle of a 400 by 200 frame, widthOf() measures text at the same default
 * size, and columnsOf() finds where a colour appears. The later tests look at glyph memory,
 * fallback fonts and typing.
 */
#include "engine/render/FontFace.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/scene/TextField.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const Font kFont = Font::file("files/OpenSans-Regular.ttf");

class LabelTest : public test::EngineTest {
protected:
    LabelTest() : EngineTest({.frame = {400, 200}}) {}

    static Label* show(const std::string& text, float size = 40) {
        auto* label = scene()->add<Label>(0, text, kFont, size);
        label->setPosition(200, 100);
        return label;
    }

    static float widthOf(const std::string& text) { return create<Label>(text, kFont, 40.f)->getContentSize().width; }

    /// The leftmost and the rightmost column that have a pixel of that colour, in the given rows.
    static std::pair<int, int> columnsOf(const Image& shot, Color3 color, int top = 0, int bottom = 200) {
        // Without a match this stays (width, -1), with left beyond right. Colours must match
        // exactly, so the softened edges of letters do not count.
        std::pair columns(shot.width, -1);
        for (int row = top; row < bottom; ++row)
            for (int x = 0; x < shot.width; ++x)
                if (shot.at(x, row).rgb() == color)
                    columns = {std::min(columns.first, x), std::max(columns.second, x)};
        return columns;
    }
};

TEST_F(LabelTest, AnOutlineLiesRoundTheLettersAndUnderThem) {
    Label* label = show("H", 100);
    const auto [left, right] = columnsOf(screenshot(), kWhite);
    label->setOutline(kRed, 0.05f);
    const Image shot = screenshot();
    EXPECT_EQ(columnsOf(shot, kWhite), std::pair(left, right));
    // 0.05 of size 100 is 5 pixels on each side.
    EXPECT_EQ(columnsOf(shot, kRed), std::pair(left - 5, right + 5));
}

TEST_F(LabelTest, OnlyAFontThatAsksForItDrawsThePlainZero) {
    const auto hasPlainZero = [](const Font& font) {
        return FontFace::get(font).glyphOf(U'0') == FontFace::get(font).glyphOf(U'O');
    };
    EXPECT_TRUE(hasPlainZero(Font::file("files/font.ttf")));
    EXPECT_FALSE(hasPlainZero(kFont));
}

TEST_F(LabelTest, TheBoxFitsTheLines) {
    const float lineHeight = show("x")->getContentSize().height;
    EXPECT_NEAR(lineHeight, 40 * 1.36f, 0.5f);

    // A wrap width of 0 means no wrapping. Spaces at a break add no width, a long word splits
    // (five m at two to a line make 3 lines), and a line takes one letter even when that does not
    // fit. Broken UTF-8 shows as replacement signs: one for the stray byte, one for the cut-off
    // sequence.
    const struct {
        std::string text;
        float wrapWidth;
        int lines;
        std::string longestLine;
    } cases[] = {
        {"", 0, 1, ""},
        {"one\nthree", 0, 2, "three"},
        {"one two three", widthOf("one two") + 1, 2, "one two"},
        {"three  two", widthOf("three  t"), 2, "three"},
        {"mmmmm", widthOf("mm") + 1, 3, "mm"},
        {"mm", 1, 2, "m"},
        {"\xff\xe2\x80", 0, 1, "\uFFFD\uFFFD"},
    };
    for (const auto& [text, wrapWidth, lines, longestLine] : cases) {
        SCOPED_TRACE(text);
        Label* label = show("before");
        label->setWrapWidth(wrapWidth);
        label->setString(text);
        EXPECT_EQ(label->getLineCount(), lines);
        EXPECT_FLOAT_EQ(label->getContentSize().height, static_cast<float>(lines) * lineHeight);
        EXPECT_NEAR(label->getContentSize().width, widthOf(longestLine), 1.5f);
    }
}

TEST_F(LabelTest, LinesAreAlignedAndLettersAreCountedInCharacters) {
    Label* label = show("I’\nMMMM");
    // Index 3 is the first M: the I, the apostrophe and the line break count one each, though the
    // apostrophe takes three bytes.
    label->setLetterColor(3, kRed);
    const Rect box = label->getBoundingBox();

    const Image shot = screenshot();
    EXPECT_LT(columnsOf(shot, kRed, 100).second, box.minX() + widthOf("M"));
    EXPECT_GT(columnsOf(shot, kRed, 100).second, box.minX() + widthOf("M") / 2);
    EXPECT_NEAR(columnsOf(shot, kWhite, 0, 100).first, box.minX(), 6);

    label->setAlignment(TextAlign::Right);
    EXPECT_NEAR(columnsOf(screenshot(), kWhite, 0, 100).second, box.maxX(), 6);
}

TEST_F(LabelTest, ScaledTextIsAsSharpAsTextOfThatSize) {
    Label* large = show("Sharp", 96);
    const Image expected = screenshot();
    large->removeFromParent();

    Label* small = show("Sharp", 12);
    // Drawn once at size 12, so the label has already been shown small before it grows to 8 * 12 =
    // 96.
    draw();
    small->setScale(8);
    draw();
    EXPECT_TRUE(screenshot().pixels == expected.pixels);
}

TEST_F(LabelTest, GlyphMemoryIsBounded) {
    GlyphAtlas& atlas = GlyphAtlas::getInstance();
    Label* label = show("W");
    for (float scale = 1; scale < 4; scale += 0.01f) {
        label->setScale(scale);
        record();
    }
    // About 300 scales have gone by, yet no more than 6 glyphs may come of them.
    EXPECT_LE(atlas.glyphCount(), 6) << "an animation should make do with a few sizes";

    label->setScale(1);
    draw();
    const Image before = screenshot();
    for (float size = 200; size < 300; size += 2) {
        Label* passing = show("ABCDEFG", size);
        record();
        passing->removeFromParent();
        ASSERT_LE(atlas.pageCount(), 4);
    }
    EXPECT_GT(atlas.generation(), 0);
    // The first label must look the same after the atlas has moved on to a new generation.
    EXPECT_TRUE(screenshot().pixels == before.pixels);
}

TEST_F(LabelTest, SystemAndMissingFontsStillShowText) {
    for (const Font& font : {Font::system("courier"), Font::file("nowhere.ttf")})
        EXPECT_GT(create<Label>("text", font, 20.f)->getContentSize().width, 20);
    // Just the missing file is logged, not the system font.
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("nowhere.ttf")));
}

TEST_F(LabelTest, TypingGoesToTheFieldBeingEdited) {
    auto* first = scene()->add<TextField>(0, kFont, 20.f);
    auto* second = scene()->add<TextField>(0, kFont, 20.f);
    second->beginEditing();
    first->beginEditing();
    director().input().textTyped("né");
    // Takes off the whole é, which is two bytes long, and leaves the n.
    pressKey(KeyCode::Backspace);
    director().input().textTyped("o");
    // Enter ends the editing, so the exclamation mark goes to neither field.
    pressKey(KeyCode::Enter);
    director().input().textTyped("!");

    EXPECT_EQ(first->getString(), "no");
    EXPECT_EQ(second->getString(), "");
}

} // namespace
