#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace brv {

/// The largest 9:16 box (16:9 unless `size` is taller than wide) with the long side of `size` that fits `bound`.
engine::Size normalizeSize(const engine::Size& size, const engine::Size& bound);

/// The frame, in pixels.
engine::Size getDeviceSize();
/// The play area: the box of the frame in whose fractions the game is laid out.
engine::Size getDeviceNormalizedSize();
float getDeviceAspectRatio();
/// Whether the screen has a notch. None of ours does.
bool isiPhoneX();

std::string getWritablePath();
/// Where to look for assets, led by the picture quality that suits the frame.
std::vector<std::string> getSearchPaths(bool unused = true);

} // namespace brv
