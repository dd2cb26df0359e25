/*
 * Applies an action or a function to a whole subtree, and joins a delay and a call into one
 * action.
 */
#include "toolkit/core/NodeActions.h"

using namespace engine;

namespace brv {

void runRecursiveAction(Node* node, const Action& action) {
    runRecursiveCallback(node, [&action](Node* each) { each->runAction(action); });
}

void runRecursiveCallback(Node* node, const Callback<Node*>& function) {
    function(node);
    // Loops over a copy of the list, so the function may add or remove children without upsetting
    // the iteration.
    for (Node* child : std::vector(node->getChildren()))
        runRecursiveCallback(child, function);
}

Action delayedCallback(float delay, Callback<> function) {
    return sequence({engine::delay(delay), call(std::move(function))});
}

ActionHandle runDelayedCallback(Node* node, float delay, Callback<> function) {
    return node->runAction(delayedCallback(delay, std::move(function)));
}

} // namespace brv
