#pragma once

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

namespace bench {

/// Runs from when it is made, on the machine's own clock.
class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

template <class Work>
double millisecondsOf(Work&& work) {
    const Stopwatch stopwatch;
    work();
    return stopwatch.milliseconds();
}

/// How long something took, each time it was done.
class Timings {
public:
    void add(double milliseconds) { _milliseconds.push_back(milliseconds); }
    template <class Work>
    void measure(Work&& work) {
        add(millisecondsOf(work));
    }

    /// In milliseconds.
    double percentile(double percent) {
        if (_milliseconds.empty())
            throw std::logic_error("nothing was timed");
        std::ranges::sort(_milliseconds);
        return _milliseconds.at(
            static_cast<std::size_t>(static_cast<double>(_milliseconds.size() - 1) * percent / 100));
    }
    double median() { return percentile(50); }

private:
    std::vector<double> _milliseconds;
};

/// Adds a row to the table that scripts/bench prints, with the most that the figure should be.
inline void report(benchmark::State& state, const std::string& what, double figure, std::optional<double> limit = {}) {
    // Counters come out in alphabetical order, so each starts with its place in the table.
    state.counters[engine::format("%02zu|%s|%s", state.counters.size(), what.c_str(),
                                  limit ? engine::format("%g", *limit).c_str() : "")] = figure;
}

} // namespace bench
