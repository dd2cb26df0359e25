#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Turns data into hexadecimal numbers and delimiter letters, differently at every call. It hides text from a casual
// look and is no cipher. Any thread may use it, which is why it does not draw on the engine's generator.

namespace brv {

/// A layer under a fresh salt, inside a layer under the key.
std::string encrypt(std::string_view key, std::string_view data);
/// A wrong key gives wrong bytes. Throws `std::out_of_range` when the text is too short to hold a salt.
std::string decrypt(std::string_view key, std::string_view text);

/// One layer: each byte times a multiplier that wanders with the key. A byte cannot be restored if its product
/// overflows, or if the multiplier passes through 0 at it.
std::string encrypt_logic(std::string_view key, std::string_view data);
std::string decrypt_logic(std::string_view key, std::string_view text);

/// The multiplier that a layer starts with.
std::uint32_t gen_mod(std::string_view key);
/// Both ends are included.
int gen_rnd(int low, int high);
std::string gen_salt();
char gen_del();
bool check_del(char letter);

} // namespace brv
