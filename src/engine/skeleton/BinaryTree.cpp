/*
 * Decodes a compact binary form into a JSON document. After the magic, each value is one kind byte
 * and its content, read recursively from a view that shrinks from the front. Malformed input ends
 * in an exception, so no partial document is returned.
 */
#include "engine/skeleton/BinaryTree.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine::binary_tree {

namespace {

using rapidjson::Value;

constexpr std::string_view kMagic = "TZSK";
/// A sound file is half as deep.
constexpr int kMaxDepth = 16;

class Reader {
public:
    Reader(std::string_view bytes, rapidjson::Document::AllocatorType& allocator)
        : _bytes(bytes), _allocator(allocator) {}

    Value readValue(int depth) {
        // Bounds the recursion, and with it the stack that a file can use. The root has depth 0.
        if (depth > kMaxDepth)
            throw std::runtime_error("it is nested too deeply");
        switch (take(1)[0]) {
        case 'n': return readNumber();
        case 's': return readString();
        case 'a': return readArray(depth);
        case 'o': return readObject(depth);
        default: throw std::runtime_error("it has a value of an unknown kind");
        }
    }

private:
    std::string_view take(std::size_t count) {
        if (count > _bytes.size())
            throw std::runtime_error("it is cut short");
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    std::uint32_t readWord() {
        std::uint32_t word = 0;
        // The lowest byte comes first: each one enters at the top and is pushed down by those
        // after it. The bytes 01 02 00 00 give 0x0201, which is 513.
        for (const char byte : take(4))
            word = word >> 8 | static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        return word;
    }

    Value readNumber() {
        const auto number = std::bit_cast<float>(readWord());
        // JSON has no way to write infinity or NaN.
        if (!std::isfinite(number))
            throw std::runtime_error("it has a number that is not finite");
        return Value(number);
    }

    Value readString() {
        const std::uint32_t length = readWord();
        // Given the allocator, the value copies the text, so the document does not depend on the
        // input bytes.
        return {take(length).data(), length, _allocator};
    }

    Value readArray(int depth) {
        Value array(rapidjson::kArrayType);
        // The count is not used to reserve memory, so one that is too large runs into the end of
        // the input instead.
        for (std::uint32_t left = readWord(); left > 0; --left)
            array.PushBack(readValue(depth + 1), _allocator);
        return array;
    }

    Value readObject(int depth) {
        Value object(rapidjson::kObjectType);
        for (std::uint32_t left = readWord(); left > 0; --left) {
            // Names carry no kind byte. Reading the name in a statement of its own ensures that it
            // is taken before the value.
            Value name = readString();
            object.AddMember(name, readValue(depth + 1), _allocator);
        }
        return object;
    }

    std::string_view _bytes;
    rapidjson::Document::AllocatorType& _allocator;
};

} // namespace

bool isBinary(std::string_view bytes) {
    return bytes.starts_with(kMagic);
}

rapidjson::Document parse(std::string_view bytes) {
    rapidjson::Document document;
    // Call `isBinary` first, as the magic is skipped unchecked. The values come from the
    // document's own allocator and so live as long as it does.
    static_cast<Value&>(document) = Reader(bytes.substr(kMagic.size()), document.GetAllocator()).readValue(0);
    return document;
}

} // namespace engine::binary_tree
