#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::java {

/// Becomes a java.util.Map, in which the later of two pairs with one name wins.
using TextMap = std::vector<std::pair<std::string, std::string>>;

/// An argument or a result; the first alternative is the result of a void method.
using Value = std::variant<std::monostate, bool, int, float, std::string, TextMap>;

/// A static method, named as JNI names it: "com/example/Activity", "share", "(Ljava/lang/String;)V".
struct Method {
    std::string className;
    std::string name;
    std::string signature;

    auto operator<=>(const Method&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

template <class T>
constexpr std::string_view typeCode() {
    if constexpr (std::is_void_v<T>)
        return "V";
    else if constexpr (std::is_same_v<T, bool>)
        return "Z";
    else if constexpr (std::is_same_v<T, int>)
        return "I";
    else if constexpr (std::is_same_v<T, float>)
        return "F";
    else if constexpr (std::is_same_v<T, TextMap>)
        return "Ljava/util/Map;";
    else {
        static_assert(std::is_convertible_v<T, std::string>, "this type cannot cross to Java");
        return "Ljava/lang/String;";
    }
}

/// Derived from the C++ types, so that a signature can never disagree with the arguments.
template <class Result, class... Args>
std::string signatureOf() {
    std::string signature = "(";
    (signature.append(typeCode<std::decay_t<Args>>()), ...);
    return signature.append(")").append(typeCode<Result>());
}

} // namespace engine::java
