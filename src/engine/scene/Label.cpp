/*
 * Keeps the text and its settings, and leaves the drawing to a text block. A change of text,
 * alignment or wrap width lays everything out again at once and resizes the node, while colours
 * and outline leave the layout alone.
 */
#include "engine/scene/Label.h"

#include "engine/render/TextBlock.h"

namespace engine {

Label::Label(std::string text, Font font, float fontSize)
    : _text(std::move(text)), _font(std::move(font)), _fontSize(fontSize), _block(std::make_unique<TextBlock>()) {
    setAnchorPoint(kCentreAnchor);
    layOut();
}

Label::~Label() = default;

void Label::setString(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    // Colours go by character index, which would point at other letters in the new text.
    _letterColors.clear();
    layOut();
}

void Label::setAlignment(TextAlign horizontal, VerticalAlign vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    layOut();
}

void Label::setWrapWidth(float width) {
    _wrapWidth = width;
    layOut();
}

int Label::getLineCount() const {
    return _block->layout().lineCount;
}

void Label::setOutline(Color3 color, float width) {
    _block->setOutline(color, width);
}

Color3 Label::getLetterColor(int index) const {
    const auto own = _letterColors.find(index);
    return own == _letterColors.end() ? getColor() : own->second;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    _block->draw(renderer, state.transform, state.color, _letterColors);
}

void Label::layOut() {
    // A negative font size counts as 0.
    _block->setLayout(
        TextLayout::of(_text, {&FontFace::get(_font), std::max(0.f, _fontSize), _wrapWidth, _horizontal}));
    Node::setContentSize(_block->layout().size);
}

} // namespace engine
