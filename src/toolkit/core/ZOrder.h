#pragma once

#include <limits>

namespace brv {

/// The z-order of overlays: above every sibling that came earlier.
constexpr int kTopmost = std::numeric_limits<int>::max();
/// The z-order of backgrounds.
constexpr int kBottommost = std::numeric_limits<int>::min();

} // namespace brv
