/*
 * Fills a popup with an icon and a caption for one of two states, a wait or a lost connection, and
 * turns off the close button, the back action and taps outside.
 */
#include "screens/menu/LayerUIPopupProcessing.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

void LayerUIPopupProcessing::prepare(bool noConnection) {
    _popup_file = "ui/processing/loading.png";
    _popup_width = 0.6f;
    _show_close = false;
    _back_enabled = false;
    LayerUIPopup::prepare();
    ignoreTapsOutside();

    const Size panel = _popup->getContentSize();
    Sprite* icon =
        brv::addSprite(_popup, noConnection ? "ui/processing/no_connection_icon.png" : "ui/processing/loading_icon.png",
                       {.at = panel.at(0.5f, 0.7f), .width = 0.2f * panel.width, .color = colors::kDarkGreen});
    // Motion stands for work in progress, so the icon for a lost connection stays still.
    if (!noConnection)
        spin(icon, 0.6f);
    addLabel(_popup, noConnection ? "NO CONNECTION" : "PROCESSING...",
             {.at = panel.at(0.5f, 0.3f), .size = 0.1f * panel.width, .color = colors::kDarkGreen});
}
