#pragma once

#include "screens/framework/ButtonRow.h"
#include "toolkit/widgets/BRVNodeLayer.h"

/// Shows off the run's picture in a frame, then flies it into the row's right button, which is left blinking as the
/// share button. The row takes no touches until `done` is called.
void playShareIntro(brv::BRVNodeLayer* screen, const ButtonRow& row, const engine::Callback<>& done);
