/*
 * Routes each call to the virtual machine or to the table of C++ functions. Both routes return an
 * optional, in which nothing means that the method was not found.
 */
#include "engine/java/Java.h"

#include "engine/core/Log.h"
#include "engine/java/Jni.h"

#include <map>

namespace engine::java {

namespace {

// Made on first use, so functions can be entered even during static initialisation.
std::map<Method, std::function<Value(Arguments)>>& table() {
    static std::map<Method, std::function<Value(Arguments)>> functions;
    return functions;
}

std::optional<Value> invokeFromTable(const Method& method, Arguments arguments) {
    const auto entry = table().find(method);
    if (entry == table().end())
        return std::nullopt;
    // A copy, since the function may replace itself.
    return std::function(entry->second)(arguments);
}

} // namespace

Value invoke(const Method& method, Arguments arguments) {
    // With a machine present the table is not consulted. A Java exception arrives as an empty
    // `Value` inside the optional, so it is not reported here as a missing method.
    if (auto result = jni::hasMachine() ? jni::invoke(method, arguments) : invokeFromTable(method, arguments))
        return std::move(*result);
    log("Java: cannot find " + method.className + "." + method.name + " " + method.signature);
    return {};
}

void define(const Method& method, std::function<Value(Arguments)> function) {
    table()[method] = std::move(function);
}

} // namespace engine::java
