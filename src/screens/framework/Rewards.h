#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

/// Reports gems won, or spent if negative, and the world position that they fly from.
using GemsCallback = engine::Callback<int, const engine::Vec2&>;

/// Adds to the player's gems, short of overflowing, and saves. It shows nothing: that takes the gems bar.
void bookGems(int delta);

/// Where the node's anchor point lies in world space.
engine::Vec2 worldPositionOf(const engine::Node* node);

bool isVideoAvailable(const std::string& placement);

/// Shows a rewarded video, then calls one of the two functions; or neither, if `screen` is gone by then.
void showRewardedVideo(engine::Node* screen, const std::string& placement, const engine::Callback<>& onRewarded,
                       const engine::Callback<>& onNotRewarded = nullptr);
