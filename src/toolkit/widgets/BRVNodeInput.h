#pragma once

#include "engine/scene/TextField.h"
#include "toolkit/widgets/BRVNodeButton.h"

namespace brv {

/// A box with a line of text. A tap on it clears the text for typing, and a touch elsewhere ends the edit.
class BRVNodeInput : public BRVNodeButton {
public:
    /// `font` is a font file, or the name of an installed font.
    void prepare(const engine::Size& size, const engine::Color3& textColor, const std::string& font);

    void setText(const std::string& text);
    std::string getText() const;
    /// The text from before the latest edit.
    std::string getTextOld() const { return text_old; }
    void setTextColor(const engine::Color3& color);

    void setOnInputBegin(engine::Callback<> function) { on_input_begin = std::move(function); }
    engine::Callback<> getOnInputBegin() const { return on_input_begin; }
    /// Gets false when nothing was typed, and the old text is back.
    void setOnInputEnd(engine::Callback<bool> function) { on_input_end = std::move(function); }
    engine::Callback<bool> getOnInputEnd() const { return on_input_end; }

private:
    void beginInput();
    void endInput();

    engine::TextField* text_field = nullptr;
    bool editing = false;
    std::string text_old;
    engine::Callback<> on_input_begin;
    engine::Callback<bool> on_input_end;
};

} // namespace brv
