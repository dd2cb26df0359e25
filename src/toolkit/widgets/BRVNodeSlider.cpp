/*
 * Shows a value as the position of a handle and the length of a fill. The state is a ratio, worked
 * out from the value when the bar is built and turned back into a value on reading. A drag updates
 * the ratio and the picture before the callback gets the new value. Files and range must be set
 * before prepare uses them.
 */
#include "toolkit/widgets/BRVNodeSlider.h"

#include <algorithm>

namespace brv {

using namespace engine;

namespace {
constexpr float kHandleHeightInBars = 4;
}

void BRVNodeSlider::setFiles(std::string background, std::string fill, std::string knob) {
    background_file = std::move(background);
    fill_file = std::move(fill);
    handle_file = std::move(knob);
}

void BRVNodeSlider::setRange(float min, float max) {
    min_value = min;
    max_value = max;
}

void BRVNodeSlider::prepare() {
    // Keeps a rebuild from piling a second fill and handle on the first.
    removeAllChildren();
    setTexture(background_file);
    const Size bar = getContentSize();
    const Vec2 leftEnd = bar.at(0, 0.5f);

    Sprite* fill =
        addSprite(this, fill_file, {.at = leftEnd, .anchor = {0, 0.5f}, .width = bar.width, .height = bar.height});
    fill->setTag(kFillTag);
    // A picture 100 wide on a bar of 300 gives 3, so a ratio of 0.5 later sets 1.5.
    _fullFillScale = fill->getScaleX();

    handle = addButton(this, handle_file, {.at = leftEnd, .height = kHandleHeightInBars * bar.height});
    handle->setTag(kHandleTag);
    handle->setOnButtonPressedMove([this](auto*) { followDrag(); });
}

void BRVNodeSlider::prepare(float value) {
    prepare();
    // An empty range would divide by zero, so it shows the left end.
    showRatio(max_value == min_value ? 0 : (value - min_value) / (max_value - min_value));
}

void BRVNodeSlider::setEnabled(bool enabled) {
    if (handle)
        handle->setTouchEnabled(enabled);
}

void BRVNodeSlider::followDrag() {
    const auto fingers = handle->getTouches();
    const float width = getContentSize().width;
    if (!drag_enabled || fingers.size() != 1 || width <= 0)
        return;
    // At 75 on a bar of 300 the ratio is 0.25, which is 2.5 in a range of 0 to 10. Dragging past
    // an end stays at that end.
    showRatio(std::clamp(fingers.front().position.x / width, 0.f, 1.f));
    on_value_changed(getValue());
}

void BRVNodeSlider::showRatio(float newRatio) {
    ratio = newRatio;
    handle->setPositionX(ratio * getContentSize().width);
    if (Node* fill = getChildByTag(kFillTag))
        fill->setScaleX(ratio * _fullFillScale);
}

} // namespace brv
