#pragma once

#include "engine/core/Color.h"

/// As a share of the content's width.
constexpr float kPanelWidth = 0.88f;

namespace colors {
/// Texts and icons of the quest and follow panels.
constexpr engine::Color3 kPanelGreen{0, 104, 35};
} // namespace colors
