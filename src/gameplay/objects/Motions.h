#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

// The motions that recur all over the game, so that everything moves alike.

/// The springy ease of things that arrive.
engine::Ease elasticArrival();

/// Grows the node from nothing to the scale it has now.
void growIn(engine::Node* node, float seconds, engine::Ease ease, float delay = 0);
/// The same with a slight overshoot.
void popIn(engine::Node* node, float seconds = 0.25f, float delay = 0);
/// The same with a spring, in 0.4 s.
void springIn(engine::Node* node, float delay = 0);
/// Shrinks the node to nothing, then removes it.
void shrinkAway(engine::Node* node);

/// A fade that starts fast and settles.
engine::Action softFade(float seconds, std::uint8_t opacity);
/// Makes the node transparent, then fades it softly to `opacity`.
void fadeUp(engine::Node* node, float seconds, float delay = 0, std::uint8_t opacity = 255);

/// Swells from `scale` to `swell` times that and back, twice, taking `seconds` each way.
engine::Action heartbeat(float scale, float swell, float seconds);
/// Turns the node for ever; clockwise unless `degrees` is negative.
void spin(engine::Node* node, float secondsPerTurn, float degrees = 360);
/// Moves the node by `offset` and back for ever, taking `seconds` each way.
void bob(engine::Node* node, engine::Vec2 offset, float seconds);
