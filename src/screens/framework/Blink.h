#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Sprite.h"

// Blinking says "press me". A node has one blink at a time: a new one replaces the old.

struct BlinkTiming {
    /// Seconds between changes.
    float beat = 0.4f;
    /// Extra seconds before the first.
    float delay = 0;
};

/// Calls `show` with true after a beat, with false after the next, and so on for ever.
void blink(engine::Node* node, const engine::Callback<bool>& show, BlinkTiming timing = {});
void blinkPicture(engine::Sprite* sprite, const std::string& rest, const std::string& lit, BlinkTiming timing = {});
/// Between the node's present colour and yellow.
void blinkColor(engine::Node* node, BlinkTiming timing = {});

bool isBlinking(const engine::Node* node);
/// Leaves the node looking as it does.
void stopBlinking(engine::Node* node);
void stopBlinking(engine::Sprite* sprite, const std::string& rest);
