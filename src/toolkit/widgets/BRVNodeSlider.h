#pragma once

#include "toolkit/widgets/BRVNodeButton.h"

namespace brv {

/// A horizontal bar that is filled up to a handle, which the player drags.
class BRVNodeSlider : public engine::Sprite {
public:
    static constexpr int kFillTag = 10;
    static constexpr int kHandleTag = 11;

    void setFiles(std::string background, std::string fill, std::string knob);
    /// The values at the left and the right end.
    void setRange(float min, float max);

    /// Builds the bar anew from its pictures.
    void prepare();
    /// The same, showing the value, even one outside the range.
    void prepare(float value);

    float getValue() const { return std::lerp(min_value, max_value, ratio); }

    /// Whether the handle takes touches at all.
    void setEnabled(bool enabled);
    /// Whether the handle follows a drag.
    void setDragEnabled(bool enabled) { drag_enabled = enabled; }
    bool getDragEnabled() const { return drag_enabled; }

    void setOnValueChanged(engine::Callback<float> function) { on_value_changed = std::move(function); }
    engine::Callback<float> getOnValueChanged() const { return on_value_changed; }

private:
    void followDrag();
    void showRatio(float newRatio);

    BRVNodeButton* handle = nullptr;
    std::string background_file;
    std::string fill_file;
    std::string handle_file;
    float min_value = 0;
    float max_value = 1;
    float ratio = 0;
    bool drag_enabled = true;
    engine::Callback<float> on_value_changed;
    /// The x scale at which the fill's picture spans the bar.
    float _fullFillScale = 1;
};

} // namespace brv
