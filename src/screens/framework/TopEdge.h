#pragma once

#include "toolkit/widgets/Builders.h"

// What stands along the top edge of the screen keeps to one size and margin, both shares of the screen's height.

constexpr float kCornerIconHeight = 0.04f;
constexpr float kCornerMargin = 0.02f;
/// The font size of a number beside a corner icon.
constexpr float kCornerTextSize = 0.88f * kCornerIconHeight;
/// Between the icon and that number.
constexpr float kCornerTextGap = 0.12f * kCornerIconHeight;
/// The corner icons are small, so they take touches well beyond their pictures.
constexpr float kCornerTouchScale = 3;

/// How far below the top edge the usable screen begins.
float notchHeight();

/// An icon's place in the top left corner of a layer as large as the device, `drop` pixels lower.
brv::SpriteLayout topLeftCorner(float drop = 0);
