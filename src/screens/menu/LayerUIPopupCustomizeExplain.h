#pragma once

#include "screens/framework/LayerUIPopup.h"

/// Tells how locked skins are won. The words are part of the panel's picture.
class LayerUIPopupCustomizeExplain : public LayerUIPopup {
public:
    void prepare(bool dungeon);

private:
    using LayerUIPopup::prepare;
};
