/*
 * Puts a text field on a button and lets the button's callbacks start and end the typing. A
 * release on the box saves and clears the text and opens the field. A press outside closes it and
 * restores the saved text if the field is empty. The field exists only after prepare; until then
 * the text setters do nothing.
 */
#include "toolkit/widgets/BRVNodeInput.h"

#include "engine/core/Files.h"

namespace brv {

using namespace engine;

void BRVNodeInput::prepare(const Size& size, const Color3& textColor, const std::string& font) {
    setTextureRect({{}, size});
    BRVNodeButton::prepare();
    // Editing hangs on these two button callbacks, so replacing either one disconnects its half.
    setOnButtonReleased([this](auto*) { beginInput(); });
    setOnButtonPressedOutside([this](auto*) { endInput(); });

    text_field = add<TextField>(0, files::exists(font) ? Font::file(font) : Font::system(font), size.height / 2);
    text_field->setPosition(size.centre());
    text_field->setAlignment(TextAlign::Centre, VerticalAlign::Centre);
    setTextColor(textColor);
}

void BRVNodeInput::setText(const std::string& text) {
    if (text_field)
        text_field->setString(text);
}

std::string BRVNodeInput::getText() const {
    return text_field ? text_field->getString() : "";
}

void BRVNodeInput::setTextColor(const Color3& color) {
    if (text_field)
        text_field->setColor(color);
}

void BRVNodeInput::beginInput() {
    text_old = getText();
    editing = true;
    setText("");
    text_field->beginEditing();
    on_input_begin();
}

void BRVNodeInput::endInput() {
    // Presses outside come whether or not an edit is running; only the first one after beginInput
    // gets through.
    if (!std::exchange(editing, false))
        return;
    text_field->endEditing();
    const bool typed = !getText().empty();
    if (!typed)
        setText(text_old);
    on_input_end(typed);
}

} // namespace brv
