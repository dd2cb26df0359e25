#pragma once

#include "toolkit/widgets/BRVNodeLayer.h"

// The ways in which a layer as large as the device lies over the climb.

/// How dark the overlay under a screen is.
constexpr std::uint8_t kDimOpacity = 204;

/// Lets through every touch that misses the layer's buttons.
void prepareSeeThrough(brv::BRVNodeLayer* layer);

/// Takes every touch, and darkens what lies below over `seconds`.
void prepareDimmed(brv::BRVNodeLayer* layer, float seconds, std::uint8_t opacity = kDimOpacity);
