#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

/// A stored function that is safe to call when empty (it does nothing), and safe to replace or destroy from inside
/// its own call.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    Callback(F callable) requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) {
        if (Function function = std::move(callable))
            _function = std::make_shared<const Function>(std::move(function));
    }

    void operator()(Args... args) const {
        if (const auto held = _function)
            (*held)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _function != nullptr; }

private:
    std::shared_ptr<const Function> _function;
};

} // namespace engine
