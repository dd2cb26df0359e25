#pragma once

#include "screens/rewards/BoxBreakingScreen.h"

/// The air post's parcel, which holds a part of a mountain skin.
class LayerUIFullScreenNewItem : public BoxBreakingScreen {
public:
    LayerUIFullScreenNewItem() : BoxBreakingScreen(Origin::AirPost) {}

    /// Unlocks the part at once, so some must still be locked.
    void prepare() override;

    /// Puts the new part on, and saves.
    void buttonPressPlay() override;

private:
    void addParcel();
};
