/*
 * Draws a wardrobe cell as a framed button and turns a tap into the select or the locked callback.
 * The setters only store values, so they have to come before prepare; a later change of selection
 * reaches the screen through setBorder. A tap leaves `_selected` as it is, so whoever handles the
 * callback has to update it.
 */
#include "screens/menu/ObjectUIFullScreenCustomizeCell.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Skins.h"
#include "screens/menu/ScrollingList.h"

using namespace engine;

namespace {
constexpr float kBorderFadeSeconds = 0.2f;
}

void ObjectUIFullScreenCustomizeCell::prepare() {
    BRVContainerScrollCollectionElement::prepare();
    // Clears what an earlier prepare built, so that a repeated call does not stack a second button
    // on the first.
    removeAllChildren();

    const Size cell = getContentSize();
    _button = brv::addButton(this, framePicture(), {.at = cell.centre(), .width = 0.85f * cell.height},
                             [this] { buttonPressCell(); });
    shareTouchesWithList(_button);

    const Size frame = _button->getContentSize();
    const float height = 1.05f * frame.height;
    // Starts transparent and lies above the icon; setBorder at the end fades it in if the cell is
    // selected.
    _border = brv::addSprite(_button, "ui/customize/cell_selected.png",
                             {.at = frame.centre(), .height = height, .opacity = 0, .z = 10});
    if (!_locked)
        brv::addSprite(_button, skins::icon(_type, _skin_name), {.at = frame.centre(), .height = height});
    setBorder();
}

void ObjectUIFullScreenCustomizeCell::fullyInside(bool inside) {
    if (!_button)
        return;
    // Touches still being off means that the cell has just come into view, so repeated calls with
    // true click only once.
    if (inside && !_button->getTouchEnabled())
        playSound("sfx_customize_scroll_click");
    _button->setTouchEnabled(inside);
}

void ObjectUIFullScreenCustomizeCell::buttonPressCell() {
    if (_locked) {
        playSound("sfx_customize_locked");
        _on_locked();
    } else {
        playSound(_selected ? "sfx_customize_already_selected" : "sfx_customize_select");
        _on_select();
    }
}

void ObjectUIFullScreenCustomizeCell::setBorder() {
    if (_border)
        _border->runAction(softFade(kBorderFadeSeconds, _selected ? 255 : 0));
}

const char* ObjectUIFullScreenCustomizeCell::framePicture() const {
    if (!_locked)
        return skins::cellPicture(_dungeon);
    return _dungeon ? "ui/customize/cell_locked_dungeon.png" : "ui/customize/cell_locked.png";
}
