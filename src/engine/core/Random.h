#pragma once

#include <cstddef>
#include <cstdint>

/// The one generator that all of the game's chance comes from: a 32-bit Mersenne Twister, seeded from the system.
namespace engine::random {

void seed(std::uint32_t value);

/// The generator's next output.
std::uint32_t next();

/// Uniform, with both ends included. The ends may come in either order.
int integer(int low, int high);

/// Uniform in [0, 1), from one output.
float unit();

/// Uniform in [low, high), from one output.
float real(float low, float high);

/// A uniformly chosen element of a list that is not empty.
template <class List>
const auto& pick(const List& list) {
    return list[static_cast<std::size_t>(integer(0, static_cast<int>(list.size()) - 1))];
}

} // namespace engine::random
