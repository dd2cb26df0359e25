/*
 * Draws every number from one generator that is made on first use, so `seed` fixes the whole
 * sequence that follows.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine::random {

namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seed(std::uint32_t value) {
    generator().seed(value);
}

std::uint32_t next() {
    return static_cast<std::uint32_t>(generator()());
}

// The distribution requires its lower bound first, hence the sorting.
int integer(int low, int high) {
    return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(generator());
}

// An output of 0x80000000 becomes 0x800000 / 2^24 = 0.5.
float unit() {
    // A float holds 24 bits exactly; more could round up to 1.
    return static_cast<float>(next() >> 8) * 0x1p-24f;
}

float real(float low, float high) {
    return low + (high - low) * unit();
}

} // namespace engine::random
