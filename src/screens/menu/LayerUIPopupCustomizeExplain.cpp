/*
 * Shows one of two explanation pictures, chosen by whether the skin is a dungeon one, with an OK
 * button that closes the popup through the back action.
 */
#include "screens/menu/LayerUIPopupCustomizeExplain.h"

void LayerUIPopupCustomizeExplain::prepare(bool dungeon) {
    _popup_file =
        dungeon ? "ui/customize/explain/popup_explanation_dungeon.png" : "ui/customize/explain/popup_explanation.png";
    _show_close = false;
    LayerUIPopup::prepare();

    const engine::Size panel = _popup->getContentSize();
    brv::addButton(_popup, "ui/customize/explain/button_ok.png",
                   {.at = panel.at(0.5f, 0.2f), .width = 0.25f * panel.width}, [this] { buttonPressBack(); });
}
