/*
 * Sizes a layer to the device, then decides through its background button what becomes of touches
 * and how dark the climb below looks.
 */
#include "screens/framework/Backdrops.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/Device.h"

void prepareSeeThrough(brv::BRVNodeLayer* layer) {
    layer->prepare(brv::getDeviceSize());
    layer->background_button->setTouchEnabled(false);
}

void prepareDimmed(brv::BRVNodeLayer* layer, float seconds, std::uint8_t opacity) {
    layer->prepare(brv::getDeviceSize());
    layer->background_button->setColor(colors::kDim);
    // The colour is set first, so the fade up to `opacity` shows the dim tint from its start.
    fadeUp(layer->background_button, seconds, /*delay=*/0, opacity);
}
