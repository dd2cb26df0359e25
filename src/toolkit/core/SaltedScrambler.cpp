/*
 * Scrambles bytes in two layers and restores them. encrypt scrambles the data under a random salt,
 * puts the salt in front and scrambles the whole under the key; decrypt undoes the outer layer,
 * cuts off the salt and uses it to undo the inner one. A layer writes one hexadecimal product and
 * one delimiter letter per byte. Both directions step through the same Multipliers, so tokens and
 * bytes must stay in step.
 */
#include "toolkit/core/SaltedScrambler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>
#include <stdexcept>

namespace brv {

namespace {

// Part of the stored format: text made with another length can no longer be split correctly.
constexpr std::size_t kSaltLength = 32;
/// The letters that are not hexadecimal digits.
constexpr std::string_view kDelimiters = "ghijklmnopqrstuvwxyz";

/// The byte as a signed value, in the unsigned form in which arithmetic wraps.
std::uint32_t widened(char byte) {
    // Going through int8_t gives the same result whether char is signed or not: the byte 0xFF
    // becomes 0xFFFFFFFF, which stands for -1.
    return static_cast<std::uint32_t>(static_cast<std::int8_t>(byte));
}

/// 0 when there are no digits, and the largest value when there are too many.
std::uint32_t readNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<std::uint32_t>::max() : value;
}

/// The multipliers of one layer, one for each byte. Under an empty key they are all 1.
class Multipliers {
public:
    explicit Multipliers(std::string_view key) : _key(key), _value(key.empty() ? 1 : gen_mod(key)) {}

    std::uint32_t next() {
        const std::uint32_t current = _value;
        const std::uint32_t change = _key.empty() ? 0 : widened(_key[_position % _key.size()]);
        // Adds and subtracts the key's bytes in turn, starting over at the key's end. The key "ab"
        // starts at 302 and gives 302, 399, 301, 398.
        _value = _position++ % 2 == 0 ? current + change : current - change;
        return current;
    }

private:
    std::string_view _key;
    std::uint32_t _value;
    std::size_t _position = 0;
};

} // namespace

std::string encrypt(std::string_view key, std::string_view data) {
    const std::string salt = gen_salt();
    return encrypt_logic(key, salt + encrypt_logic(salt, data));
}

std::string decrypt(std::string_view key, std::string_view text) {
    const std::string salted = decrypt_logic(key, text);
    if (salted.size() < kSaltLength)
        throw std::out_of_range("the scrambled text is too short to hold a salt");
    return decrypt_logic(salted.substr(0, kSaltLength), salted.substr(kSaltLength));
}

std::string encrypt_logic(std::string_view key, std::string_view data) {
    Multipliers multipliers(key);
    std::string text;
    for (const char byte : data)
        text += engine::format("%x%c", widened(byte) * multipliers.next(), gen_del());
    return text;
}

std::string decrypt_logic(std::string_view key, std::string_view text) {
    Multipliers multipliers(key);
    std::string data;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, text.find_first_of(kDelimiters));
        // The last token may lack its delimiter, so the cut is held to what is left of the text.
        text.remove_prefix(std::min(token.size() + 1, text.size()));

        // In 64 bits, where the lowest 32-bit value can be divided by -1.
        const std::int64_t product = static_cast<std::int32_t>(readNumber(token, 16));
        const std::int64_t multiplier = static_cast<std::int32_t>(multipliers.next());
        // Division is signed, because a negative byte left a negative product. A multiplier of 0
        // has erased the byte, which then comes back as 0.
        data += static_cast<char>(multiplier == 0 ? 0 : product / multiplier);
    }
    return data;
}

// Doubles and sums the bytes at even positions, writes the sum in octal and reads those digits as
// decimal. For "ab" that is 2 * 97 = 194, octal 302, so 302. Digits beyond 32 bits give the
// largest value.
std::uint32_t gen_mod(std::string_view key) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < key.size(); i += 2)
        sum += 2 * widened(key[i]);
    return readNumber(engine::format("%o", sum), 10);
}

int gen_rnd(int low, int high) {
    // A fresh generator per call leaves no state for threads to share.
    std::mt19937 generator(std::random_device{}());
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(generator);
}

std::string gen_salt() {
    std::string salt(kSaltLength, 'a');
    std::ranges::generate(salt, [] { return static_cast<char>(gen_rnd('a', 'z')); });
    return salt;
}

char gen_del() {
    // Less 1, because gen_rnd includes its upper end.
    return kDelimiters[static_cast<std::size_t>(gen_rnd(0, static_cast<int>(kDelimiters.size()) - 1))];
}

bool check_del(char letter) {
    return kDelimiters.find(letter) != std::string_view::npos;
}

} // namespace brv
