/*
 * Covers the device's whole area with one flat colour, centres a picture on it at six tenths of
 * its width, and calls back once after the delay.
 */
#include "app/SceneSplash.h"

#include "toolkit/core/Decorations.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/NodeActions.h"

using namespace engine;

void SceneSplash::prepare(float delay, Callback<> afterDelay) {
    BRVNodeLayer::prepare(brv::getDeviceSize());
    brv::addBackground(this, Color3{0, 197, 101});

    const Size area = content_node->getContentSize();
    brv::addSprite(content_node, "orvane.png", {.at = area.centre(), .width = 0.6f * area.width});
    brv::runDelayedCallback(this, delay, std::move(afterDelay));
}
