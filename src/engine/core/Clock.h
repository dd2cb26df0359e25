#pragma once

#include <cstdint>

namespace engine {

/// The machine's two clocks. Everything reads the time here, so that tests can put their own clock in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// Calendar time since the epoch. The user can set it, so it may jump either way.
    static std::int64_t epochSeconds();
    static std::int64_t epochMilliseconds();
    /// Seconds since some fixed moment; never goes back.
    static double steadySeconds();

    /// Null brings the machine's clocks back.
    static void replace(const Clock* clock);

private:
    virtual std::int64_t readEpochMilliseconds() const = 0;
    virtual double readSteadySeconds() const = 0;
};

} // namespace engine
