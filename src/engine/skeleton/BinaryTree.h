#pragma once

#include <rapidjson/document.h>

#include <string_view>

/// The binary form of a skeleton file: the same tree of values as its JSON form.
namespace engine::binary_tree {

bool isBinary(std::string_view bytes);

/// Throws a `std::runtime_error` when the bytes are damaged.
rapidjson::Document parse(std::string_view bytes);

} // namespace engine::binary_tree
