#pragma once

#include "engine/scene/Node.h"

namespace desktop {

/// A message over the running scene, which takes all input until a click or a key closes it. A dialog of the system's
/// would stop the game's loop: its window would not be redrawn, and a signal would not be heard.
class MessageBox : public engine::Node {
public:
    MessageBox(const std::string& text, const std::string& title);

private:
    void addCard(const std::string& text, const std::string& title);
    void closeOnAnyInput();
};

} // namespace desktop
