#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace endurance {

/// The tests' own chance, which leaves the game's generator alone.
class Dice {
public:
    /// Each round of a test has dice of its own, so that it does not depend on how the earlier ones went.
    explicit Dice(std::uint32_t seed, int round = 0) {
        std::seed_seq seeds{seed, static_cast<std::uint32_t>(round)};
        _generator.seed(seeds);
    }

    std::uint32_t next() { return static_cast<std::uint32_t>(_generator()); }
    std::size_t below(std::size_t count) { return next() % count; }
    /// Both ends are included.
    int between(int low, int high) { return low + static_cast<int>(below(static_cast<std::size_t>(high - low) + 1)); }
    float unit() { return static_cast<float>(below(1'000'000)) / 1'000'000; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(below(std::size(list))));
    }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return list.begin()[below(list.size())];
    }

private:
    std::mt19937 _generator;
};

} // namespace endurance
