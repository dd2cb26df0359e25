#pragma once

#include "screens/framework/LayerUIPopup.h"

/// Blocks the screen during a wait, or says that there is no connection. Only its owner can close it.
class LayerUIPopupProcessing : public LayerUIPopup {
public:
    void prepare(bool noConnection);

private:
    using LayerUIPopup::prepare;
};
