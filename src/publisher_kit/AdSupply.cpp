#include "publisher_kit/AdSupply.h"

#include "engine/core/Clock.h"
#include "publisher_kit/Orvix.h"

using engine::Clock;

namespace OrvixInternal {

AdSupply::AdSupply(Kind kind) : _kind(std::move(kind)), _lastFetchTime(Clock::epochSeconds()) {}

void AdSupply::runWatchdog(int limitSeconds) {
    if (limitSeconds > 0 && !isLoaded() && secondsSinceFetch() > limitSeconds) {
        Orvix::trackEvent(_kind.name + "_watchdog");
        _fetchDue = true;
    }
}

void AdSupply::fetchIfDue() {
    // A calendar that was set back gives a negative time, which must not hold the fetch up.
    if (!_fetchDue || secondsSinceFetch() == 0)
        return;
    // Before the SDK is asked, since it may report back from inside the call.
    _fetchDue = false;
    _lastFetchTime = Clock::epochSeconds();

    Orvix::trackEvent(_kind.name + "_fetch");
    if (!isLoaded())
        _kind.fetch(_unit);
}

void AdSupply::onLoaded() const {
    Orvix::trackEvent(_kind.name + "_loaded", static_cast<int>(secondsSinceFetch()));
}

void AdSupply::onFailed(const std::string& reason) {
    Orvix::trackEvent(_kind.name + "_error", reason);
    _fetchDue = true;
}

std::int64_t AdSupply::secondsSinceFetch() const {
    return Clock::epochSeconds() - _lastFetchTime;
}

} // namespace OrvixInternal
