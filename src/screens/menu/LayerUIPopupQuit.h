#pragma once

#include "screens/framework/LayerUIPopup.h"

/// Asks whether to leave the game.
class LayerUIPopupQuit : public LayerUIPopup {
public:
    void prepare() override;
};
