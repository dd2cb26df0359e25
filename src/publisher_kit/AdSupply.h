#pragma once

#include <cstdint>
#include <string>

namespace OrvixInternal {

/// Keeps one kind of ad loaded: fetches it when that is due, but at most once a second, and again when a fetch has
/// brought nothing for too long.
class AdSupply {
public:
    struct Kind {
        /// Begins the names of its analytics events.
        std::string name;
        bool (*has)(const std::string& unit);
        void (*fetch)(const std::string& unit);
    };

    explicit AdSupply(Kind kind);

    const std::string& unit() const { return _unit; }
    void setUnit(std::string unit) { _unit = std::move(unit); }

    bool isLoaded() const { return _kind.has(_unit); }
    void makeFetchDue() { _fetchDue = true; }

    /// A limit of 0 switches the watchdog off.
    void runWatchdog(int limitSeconds);
    void fetchIfDue();

    void onLoaded() const;
    void onFailed(const std::string& reason);

private:
    std::int64_t secondsSinceFetch() const;

    Kind _kind;
    std::string _unit;
    bool _fetchDue = false;
    std::int64_t _lastFetchTime;
};

} // namespace OrvixInternal
