#pragma once

#include "engine/scene/Label.h"

namespace engine {

/// A label that the player can type into.
class TextField : public Label {
public:
    TextField(Font font, float fontSize);
    ~TextField() override;

    /// Sends typing here, and no longer to any other field. Enter ends it.
    void beginEditing();
    void endEditing();
    bool isEditing() const;

private:
    void eraseLastLetter();
};

} // namespace engine
