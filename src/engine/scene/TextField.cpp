/*
 * Turns a label into an input field by way of a listener that appends typed text and handles
 * Backspace and Enter. One shared pointer names the field being edited, so beginning in one field
 * takes the input from another.
 */
#include "engine/scene/TextField.h"

#include "engine/input/InputListener.h"
#include "engine/services/Shell.h"

namespace engine {

namespace {

const TextField* gEditedField = nullptr;

// In UTF-8, each byte of a character after its first has the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

TextField::TextField(Font font, float fontSize) : Label("", std::move(font), fontSize) {
    InputListener& listener = addInputListener();
    listener.onText = [this](const std::string& typed) {
        if (isEditing())
            setString(getString() + typed);
    };
    listener.onKeyPressed = [this](KeyEvent& event) {
        if (isEditing() && event.code == KeyCode::Backspace)
            eraseLastLetter();
        else if (event.code == KeyCode::Enter)
            endEditing();
    };
}

TextField::~TextField() {
    // The shared pointer must not outlive the field.
    endEditing();
}

void TextField::beginEditing() {
    gEditedField = this;
    Shell::current().setTextInputActive(true);
}

void TextField::endEditing() {
    if (!isEditing())
        return;
    gEditedField = nullptr;
    Shell::current().setTextInputActive(false);
}

bool TextField::isEditing() const {
    return gEditedField == this;
}

void TextField::eraseLastLetter() {
    std::size_t length = getString().size();
    // Steps back to the first byte of the last character: for "é", C3 A9, it passes A9 and stops
    // at C3, removing both. Empty text stays empty.
    while (length > 0 && continuesCharacter(getString()[--length])) {
    }
    setString(getString().substr(0, length));
}

} // namespace engine
