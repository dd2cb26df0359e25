#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Shifts every byte by the bytes of a key, taken in turn. That keeps a save from being edited as text; it is no
// protection for a secret. An empty key leaves the data as it is.

namespace brv {

std::string simple_encrypt(std::string_view key, std::string data);
std::string simple_decrypt(std::string_view key, std::string data);
std::vector<std::uint8_t> simple_encrypt(std::string_view key, std::vector<std::uint8_t> data);
std::vector<std::uint8_t> simple_decrypt(std::string_view key, std::vector<std::uint8_t> data);

} // namespace brv
