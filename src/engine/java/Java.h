#pragma once

#include "engine/java/Method.h"

#include <functional>
#include <span>

/// Calls to static Java methods. They go to the virtual machine that loaded us, if one did, and otherwise to a table
/// of C++ functions that the host fills. For the game thread only.
namespace engine::java {

using Arguments = std::span<const Value>;

/// A method that cannot be resolved, or that throws, is logged and gives the empty value.
Value invoke(const Method& method, Arguments arguments);

/// Enters a function in the table, in place of any that the method had.
void define(const Method& method, std::function<Value(Arguments)> function);

/// A Java class, named as in "com/example/Activity".
class Class {
public:
    explicit constexpr Class(const char* name) : _name(name) {}

    /// Gives false, 0 or an empty text when the call fails.
    template <class Result = void, class... Args>
    Result call(const std::string& method, const Args&... arguments) const {
        const std::vector<Value> values{Value(arguments)...};
        [[maybe_unused]] const Value result = invoke({_name, method, signatureOf<Result, Args...>()}, values);
        if constexpr (!std::is_void_v<Result>)
            return std::holds_alternative<Result>(result) ? std::get<Result>(result) : Result{};
    }

    /// Has `function` answer the method of this name whose signature matches its own.
    template <class Function>
    void define(const std::string& method, Function function) const {
        defineTyped(method, std::function(std::move(function)));
    }

private:
    template <class Result, class... Args>
    void defineTyped(const std::string& method, std::function<Result(Args...)> function) const {
        java::define({_name, method, signatureOf<Result, Args...>()}, [function](Arguments arguments) {
            return unpackInto(function, arguments, std::index_sequence_for<Args...>());
        });
    }

    template <class Result, class... Args, std::size_t... Index>
    static Value unpackInto(const std::function<Result(Args...)>& function, [[maybe_unused]] Arguments arguments,
                            std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Args>>(arguments[Index])...);
            return {};
        } else {
            return function(std::get<std::decay_t<Args>>(arguments[Index])...);
        }
    }

    const char* _name;
};

} // namespace engine::java
