#pragma once

#include "engine/input/InputListener.h"
#include "engine/scene/Weak.h"

#include <map>
#include <vector>

namespace engine {

/// Hands input to the listeners of a scene, asking first the node that is drawn last, whether it is visible or not.
class InputDispatcher {
public:
    /// Null shuts input off. Touches that are under way are forgotten.
    void setScene(Node* scene);

    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);

    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);
    void textTyped(const std::string& text);

    /// Readings are dropped until the accelerometer is switched on.
    void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
    void accelerated(const Acceleration& acceleration);

private:
    struct Recipient {
        Weak<Node> node;
        InputListener* listener;
    };
    using TouchHandler = Callback<const Touch&> InputListener::*;
    using KeyHandler = Callback<KeyEvent&> InputListener::*;

    static void collect(Node& node, std::vector<Recipient>& recipients);
    std::vector<Recipient> topmostFirst() const;
    bool canHear(const Recipient& recipient) const;

    void tellClaimants(const Touch& touch, TouchHandler handler);
    void endTouch(const Touch& touch, TouchHandler handler);
    void sendKey(KeyCode code, KeyHandler handler);

    Node* _scene = nullptr;
    std::map<int, std::vector<Recipient>> _claimsByTouch;
    bool _accelerometerEnabled = false;
};

} // namespace engine
