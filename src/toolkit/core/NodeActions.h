#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace brv {

/// Runs the action on the node and on each of its descendants.
void runRecursiveAction(engine::Node* node, const engine::Action& action);
/// Calls the function for the node and each of its descendants, parents first.
void runRecursiveCallback(engine::Node* node, const engine::Callback<engine::Node*>& function);

engine::Action delayedCallback(float delay, engine::Callback<> function);
/// The call is one of the node's actions: it waits while the node is paused, and never comes once it is removed.
engine::ActionHandle runDelayedCallback(engine::Node* node, float delay, engine::Callback<> function);

} // namespace brv
