#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

/// RapidJSON with its sharp edges taken off, for documents that come from outside the program.
namespace engine::json {

/// Reads standard JSON up to the first NUL. On an error, which absurdly deep nesting and a number beyond a double
/// are too, the root is null and the document reports `HasParseError`.
rapidjson::Document parse(const std::string& text);

/// The compact text, or nothing when the value holds a NaN or an infinity.
std::optional<std::string> serialise(const rapidjson::Value& value);

/// Null unless `object` is an object with that member.
const rapidjson::Value* find(const rapidjson::Value& object, std::string_view name);

// Each of these treats a member of the wrong kind as a missing one.
const rapidjson::Value* findObject(const rapidjson::Value& object, std::string_view name);
const rapidjson::Value* findArray(const rapidjson::Value& object, std::string_view name);
std::optional<bool> findBool(const rapidjson::Value& object, std::string_view name);
std::optional<int> findInt(const rapidjson::Value& object, std::string_view name);
std::optional<double> findDouble(const rapidjson::Value& object, std::string_view name);
/// Also missing when the number is too large for a float.
std::optional<float> findFloat(const rapidjson::Value& object, std::string_view name);
std::optional<std::string> findString(const rapidjson::Value& object, std::string_view name);

} // namespace engine::json
