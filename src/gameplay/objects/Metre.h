#pragma once

#include "toolkit/core/Device.h"

/// The climb's unit of length, in pixels: the play area is five metres wide.
inline float metre() {
    return 0.2f * brv::getDeviceNormalizedSize().width;
}
