/*
 * Asks whether to leave: one button ends the director, the other goes back.
 */
#include "screens/menu/LayerUIPopupQuit.h"

#include "engine/scene/Director.h"
#include "screens/framework/Feedback.h"

using namespace engine;

namespace {

void quit() {
    playClick();
    Director::getInstance().end();
}

} // namespace

void LayerUIPopupQuit::prepare() {
    _popup_file = "ui/quit/popup_quit.png";
    _show_close = false;
    LayerUIPopup::prepare();
    ignoreTapsOutside();

    const Size panel = _popup->getContentSize();
    const float width = 0.33f * panel.width;
    // Despite the picture's name, this is the button that quits. It is anchored by its right edge
    // at 0.48 and the other by its left edge at 0.52, which keeps them apart.
    brv::addButton(_popup, "ui/quit/button_no_1.png",
                   {.at = panel.at(0.48f, 0.3f), .anchor = {1, 0.5f}, .width = width, .centre = true}, quit);
    brv::addButton(_popup, "ui/quit/button_no.png",
                   {.at = panel.at(0.52f, 0.3f), .anchor = {0, 0.5f}, .width = width, .centre = true},
                   [this] { buttonPressBack(); });
}
