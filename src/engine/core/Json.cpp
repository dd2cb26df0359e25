/*
 * Reads and writes JSON through RapidJSON and looks up members by name. `parse` first scans the
 * raw text for depth, because that has to be known before the recursive parser runs, and searches
 * the finished tree for infinities afterwards; failing either check ends in a document with a
 * parse error. The typed lookups go through `find` and then test the member's kind, so they can be
 * called on a failed document's null root and simply find nothing.
 */
#include "engine/core/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::json {

namespace {

/// The parser and the writer both recurse, so depth is stack.
constexpr int kMaxDepth = 200;

// Counts open brackets outside strings and leaves it to the parser to check that they match. The
// loop ends as soon as the depth reaches 201, so 200 nested arrays pass and 201 do not.
bool isTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char letter = text[i];
        // Inside a string a backslash skips the character after it, so that an escaped quote does
        // not count as the end of the string.
        if (letter == '"')
            inString = !inString;
        else if (inString)
            i += letter == '\\' ? 1 : 0;
        else if (letter == '[' || letter == '{')
            ++depth;
        else if (letter == ']' || letter == '}')
            --depth;
    }
    return depth > kMaxDepth;
}

/// The parser refuses 1e309 but reads 9e308 as infinity, which could never be written again.
bool holdsInfinity(const rapidjson::Value& value) {
    if (value.IsArray())
        return std::any_of(value.Begin(), value.End(), holdsInfinity);
    if (value.IsObject())
        return std::any_of(value.MemberBegin(), value.MemberEnd(),
                           [](const auto& member) { return holdsInfinity(member.value); });
    return value.IsDouble() && !std::isfinite(value.GetDouble());
}

// `Is<int>` looks at how the number was stored, so 3 is found as an int, while 3.0 and 3000000000
// are not.
template <class T>
std::optional<T> findAs(const rapidjson::Value& object, std::string_view name) {
    const rapidjson::Value* member = find(object, name);
    return member && member->Is<T>() ? std::optional(member->Get<T>()) : std::nullopt;
}

} // namespace

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    // The parser has no limit of its own, and an unfinished array is the way to make it record an error.
    document.Parse(isTooDeep(text.c_str()) ? "[" : text.c_str());
    // The recursion goes one level deep: the parser refuses 1e309 and leaves a null root, which
    // holds no infinity.
    if (holdsInfinity(document))
        return parse("1e309");
    return document;
}

std::optional<std::string> serialise(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    // The writer stops at a number it cannot express, and the half-written buffer is dropped.
    if (!value.Accept(writer))
        return std::nullopt;
    return std::string(buffer.GetString(), buffer.GetSize());
}

const rapidjson::Value* find(const rapidjson::Value& object, std::string_view name) {
    if (!object.IsObject())
        return nullptr;
    // Of several members with one name the first wins. The result points into `object`, so it must
    // not outlive the document.
    for (const auto& member : object.GetObject())
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == name)
            return &member.value;
    return nullptr;
}

const rapidjson::Value* findObject(const rapidjson::Value& object, std::string_view name) {
    const rapidjson::Value* member = find(object, name);
    return member && member->IsObject() ? member : nullptr;
}

const rapidjson::Value* findArray(const rapidjson::Value& object, std::string_view name) {
    const rapidjson::Value* member = find(object, name);
    return member && member->IsArray() ? member : nullptr;
}

std::optional<bool> findBool(const rapidjson::Value& object, std::string_view name) {
    return findAs<bool>(object, name);
}

std::optional<int> findInt(const rapidjson::Value& object, std::string_view name) {
    return findAs<int>(object, name);
}

std::optional<double> findDouble(const rapidjson::Value& object, std::string_view name) {
    // `IsNumber` also accepts integers, so 3 gives 3.0; `findAs<double>` would treat it as
    // missing.
    const rapidjson::Value* member = find(object, name);
    return member && member->IsNumber() ? std::optional(member->GetDouble()) : std::nullopt;
}

std::optional<float> findFloat(const rapidjson::Value& object, std::string_view name) {
    const std::optional<double> number = findDouble(object, name);
    // Checked before the cast, since converting a double outside the range of float is undefined.
    // 1e39 gives nothing.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max())
        return static_cast<float>(*number);
    return std::nullopt;
}

std::optional<std::string> findString(const rapidjson::Value& object, std::string_view name) {
    return findAs<std::string>(object, name);
}

} // namespace engine::json
