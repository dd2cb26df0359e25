#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A pointer to a node that turns null when the node is destroyed or removed for good.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* node) : _node(node), _presence(node ? static_cast<Node*>(node)->presence() : nullptr) {}

    T* get() const { return _presence && *_presence ? _node : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _node = nullptr;
    std::shared_ptr<const bool> _presence;
};

/// Wraps a callback that may outlast its node, such as a video's result, so that it does nothing once the node is gone.
template <class Function>
auto whileAlive(Node* node, Function function) {
    return [handle = Weak<Node>(node), function = std::move(function)](auto&&... arguments) {
        if (handle)
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace engine
