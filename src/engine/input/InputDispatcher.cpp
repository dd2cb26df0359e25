/*
 * Gathers the listeners of the scene's tree afresh for each key, text, accelerometer reading or
 * new touch, and calls them in the reverse of drawing order. Listeners that claim a touch when it
 * begins are stored under its id, and the rest of that touch goes to them alone. Since handlers
 * may change the tree or the scene, `canHear` is asked again before each call.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

namespace engine {

// Claimants of the forgotten touches hear neither an end nor a cancellation.
void InputDispatcher::setScene(Node* scene) {
    _scene = scene;
    _claimsByTouch.clear();
}

void InputDispatcher::touchBegan(const Touch& touch) {
    // The same id again means that the end of the earlier touch was lost.
    touchCancelled(touch);

    for (const Recipient& recipient : topmostFirst()) {
        if (!canHear(recipient))
            continue;
        // A copy, so that the function survives a handler that assigns a new one to its own
        // listener.
        const auto began = recipient.listener->onTouchBegan;
        if (!began || !began(touch))
            continue;
        // Several listeners can claim one touch, until one that swallows it ends the search.
        _claimsByTouch[touch.id].push_back(recipient);
        if (recipient.listener->swallowsTouches)
            break;
    }
}

void InputDispatcher::touchMoved(const Touch& touch) {
    tellClaimants(touch, &InputListener::onTouchMoved);
}

void InputDispatcher::touchEnded(const Touch& touch) {
    endTouch(touch, &InputListener::onTouchEnded);
}

void InputDispatcher::touchCancelled(const Touch& touch) {
    endTouch(touch, &InputListener::onTouchCancelled);
}

void InputDispatcher::keyPressed(KeyCode code) {
    sendKey(code, &InputListener::onKeyPressed);
}

void InputDispatcher::keyReleased(KeyCode code) {
    sendKey(code, &InputListener::onKeyReleased);
}

void InputDispatcher::textTyped(const std::string& text) {
    for (const Recipient& recipient : topmostFirst())
        if (canHear(recipient))
            recipient.listener->onText(text);
}

void InputDispatcher::accelerated(const Acceleration& acceleration) {
    if (!_accelerometerEnabled)
        return;
    for (const Recipient& recipient : topmostFirst())
        if (canHear(recipient))
            recipient.listener->onAcceleration(acceleration);
}

// The second function adds the node's own listeners at the point where `inDrawingOrder` reaches
// the node itself among its children.
void InputDispatcher::collect(Node& node, std::vector<Recipient>& recipients) {
    node.inDrawingOrder([&](Node& child) { collect(child, recipients); },
                        [&] {
                            for (const auto& listener : node._inputListeners)
                                recipients.push_back({&node, listener.get()});
                        });
}

std::vector<InputDispatcher::Recipient> InputDispatcher::topmostFirst() const {
    std::vector<Recipient> recipients;
    if (_scene)
        collect(*_scene, recipients);
    // This also turns round the listeners of a single node, so the last in its list is asked
    // first.
    std::ranges::reverse(recipients);
    return recipients;
}

bool InputDispatcher::canHear(const Recipient& recipient) const {
    // An earlier handler of the same event may have removed the node, or begun a change of scene.
    return _scene && recipient.node && recipient.node->isRunning();
}

void InputDispatcher::tellClaimants(const Touch& touch, TouchHandler handler) {
    const auto found = _claimsByTouch.find(touch.id);
    if (found == _claimsByTouch.end())
        return;
    // A copy, since a handler may call `setScene`, which clears the map that owns this list.
    const std::vector<Recipient> claimants = found->second;
    for (const Recipient& claimant : claimants)
        if (canHear(claimant))
            (claimant.listener->*handler)(touch);
}

void InputDispatcher::endTouch(const Touch& touch, TouchHandler handler) {
    tellClaimants(touch, handler);
    // Erased by id and not through an iterator, because the handlers may have changed the map
    // meanwhile. An unclaimed touch has no entry, and nothing happens.
    _claimsByTouch.erase(touch.id);
}

void InputDispatcher::sendKey(KeyCode code, KeyHandler handler) {
    // All recipients share this one event, so once a handler sets `stopped` the rest of the loop
    // calls nobody.
    KeyEvent event{code};
    for (const Recipient& recipient : topmostFirst())
        if (!event.stopped && canHear(recipient))
            (recipient.listener->*handler)(event);
}

} // namespace engine
