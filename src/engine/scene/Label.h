#pragma once

#include "engine/render/Font.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

class TextBlock;

/// UTF-8 text in the node's colour, anchored at its centre. The content size is always that of the text: as wide as
/// its longest line, and one line box of the font high for each line.
class Label : public Node {
public:
    Label(std::string text, Font font, float fontSize);
    ~Label() override;

    /// A different text drops the colours of single letters.
    void setString(std::string text);
    const std::string& getString() const { return _text; }

    /// At first left and top. The box fits the text, so only the lines' horizontal alignment shows.
    void setAlignment(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Top);
    VerticalAlign getVerticalAlignment() const { return _vertical; }

    /// Breaks lines, between words where it can, to fit the width. 0 breaks only at line feeds.
    void setWrapWidth(float width);
    int getLineCount() const;

    /// A thin edge round the letters, outside the content size. `width` is a fraction of the font size.
    void setOutline(Color3 color, float width);

    /// Gives one letter a colour in place of the label's. The index counts characters, not bytes.
    void setLetterColor(int index, Color3 color) { _letterColors[index] = color; }
    Color3 getLetterColor(int index) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string _text;
    Font _font;
    float _fontSize;
    float _wrapWidth = 0;
    TextAlign _horizontal = TextAlign::Left;
    VerticalAlign _vertical = VerticalAlign::Top;
    std::map<int, Color3> _letterColors;
    std::unique_ptr<TextBlock> _block;
};

} // namespace engine
