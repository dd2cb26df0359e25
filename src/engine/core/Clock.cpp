/*
 * Reads the time from the system, or from the replacement object while one is set.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

namespace {
const Clock* gReplacement = nullptr;
}

std::int64_t Clock::epochSeconds() {
    // Goes through the milliseconds, so a replacement has only one calendar reading to supply.
    return epochMilliseconds() / 1000;
}

std::int64_t Clock::epochMilliseconds() {
    using namespace std::chrono;
    return gReplacement ? gReplacement->readEpochMilliseconds()
                        : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds() {
    using namespace std::chrono;
    return gReplacement ? gReplacement->readSteadySeconds()
                        : duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::replace(const Clock* clock) {
    // Only the address is kept, so the clock must outlive its use here.
    gReplacement = clock;
}

} // namespace engine
