#include "screens/game_over/GameOverScreen.h"

#include "toolkit/core/NodeActions.h"

namespace {
/// Seconds from the start of one part's entrance to that of the next.
constexpr float kNextPartDelay = 0.25f;
} // namespace

void GameOverScreen::prepare() {
    _dim = false;
    _back_enabled = false;
    LayerUIFullScreen::prepare();
}

void GameOverScreen::slide(SlidingPart& part, bool show) {
    if (part.setShown(show))
        brv::runDelayedCallback(this, kNextPartDelay, [this] { animate(); });
}
