/*
 * Derives the notch and the corner icon's place from the device's height.
 */
#include "screens/framework/TopEdge.h"

#include "toolkit/core/Device.h"

float notchHeight() {
    return brv::isiPhoneX() ? 0.04f * brv::getDeviceSize().height : 0;
}

brv::SpriteLayout topLeftCorner(float drop) {
    const float height = brv::getDeviceSize().height;
    // On a device 1000 high, without a drop, the place is (20, 980).
    return {.at = {kCornerMargin * height, (1 - kCornerMargin) * height - drop},
            .anchor = {0, 1},
            .height = kCornerIconHeight * height,
            .centre = true};
}
