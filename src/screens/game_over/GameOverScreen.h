#pragma once

#include "screens/framework/LayerUIFullScreen.h"
#include "screens/game_over/SlidingPart.h"

/// What the ends of a mountain run and of a cave run have in common: the wall stays in plain view, there is no going
/// back, and the parts slide in one after another.
class GameOverScreen : public LayerUIFullScreen {
public:
    void prepare() override;
    /// Brings in the next part, if one is left.
    virtual void animate() = 0;

protected:
    /// A part that comes in is followed by the next.
    void slide(SlidingPart& part, bool show);
};
