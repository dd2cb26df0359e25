/*
 * Adds or subtracts a repeated key, byte by byte, over text or raw bytes. The arithmetic is on
 * unsigned bytes and wraps at 256, so subtracting the same key undoes the addition: 250 + 10 gives
 * 4, and 4 - 10 gives 250 again.
 */
#include "toolkit/core/AdditiveScrambler.h"

#include <algorithm>
#include <functional>

namespace brv {

namespace {

template <class Bytes, class Operation>
Bytes combine(std::string_view key, Bytes data, Operation operation) {
    // Without this return, the step below would have length 0 and the loop would not end.
    if (key.empty())
        return data;
    // A key's length at a time, which spares a division for every byte.
    for (auto next = data.begin(); next != data.end();) {
        // The last run may be shorter than the key: 8 bytes under a key of 3 go in runs of 3, 3
        // and 2.
        const auto length = std::min(std::ssize(key), data.end() - next);
        next = std::transform(next, next + length, key.begin(), next, operation);
    }
    return data;
}

} // namespace

std::string simple_encrypt(std::string_view key, std::string data) {
    return combine(key, std::move(data), std::plus<std::uint8_t>());
}

std::string simple_decrypt(std::string_view key, std::string data) {
    return combine(key, std::move(data), std::minus<std::uint8_t>());
}

std::vector<std::uint8_t> simple_encrypt(std::string_view key, std::vector<std::uint8_t> data) {
    return combine(key, std::move(data), std::plus<std::uint8_t>());
}

std::vector<std::uint8_t> simple_decrypt(std::string_view key, std::vector<std::uint8_t> data) {
    return combine(key, std::move(data), std::minus<std::uint8_t>());
}

} // namespace brv
