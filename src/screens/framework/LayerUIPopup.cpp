/*
 * Sets up a popup: the overlay that goes back when tapped, then the panel with its close button,
 * its sound and its entrance. The panel is the parent of the close button, so the two move and
 * scale together.
 */
#include "screens/framework/LayerUIPopup.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Pictures.h"

using namespace engine;

namespace {
constexpr float kPopInSeconds = 0.3f;
constexpr float kCloseTouchScale = 3;
} // namespace

void LayerUIPopup::prepare() {
    prepareLayer();
    // Set anew by each `prepare`, so `ignoreTapsOutside` must be called after it to last.
    background_button->setOnButtonReleased([this](auto*) { buttonPressBack(); });
    // Leaves `_popup` as it was; a subclass without a picture must not count on a panel.
    if (_popup_file.empty())
        return;

    addPanel();
    playSound("sfx_quest_popup");
    popIn(_popup, kPopInSeconds);
    setDimmed(true);
}

void LayerUIPopup::addPanel() {
    const Size content = content_node->getContentSize();
    // A button, so that a tap on the panel does not reach the overlay.
    _popup = brv::addButton(content_node, _popup_file,
                            {.at = content.at(0.5f, 0.55f), .width = _popup_width * content.width});
    if (!_show_close)
        return;

    const Size panel = _popup->getContentSize();
    auto* close =
        brv::addButton(_popup, pictures::kCloseButton,
                       {.at = {0.97f * panel.width, panel.height - 0.03f * panel.width}, .width = 0.12f * panel.width},
                       [this] { buttonPressBack(); });
    close->setTouchScale(kCloseTouchScale);
}
