#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <string>

namespace brv {

/// The time according to a server, for timers that setting the device's clock must not shorten.
class BRVTimeTracker {
public:
    struct Span {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };

    /// Answers with a JSON object that opens with the time. Any other server must answer with the bare seconds.
    static constexpr const char* kDefaultServer = "https://time.example.com/api/utc/now";

    static BRVTimeTracker& getInstance();

    /// Asks the server. With syncing disabled it succeeds within the call.
    void sync(const engine::Callback<>& onSuccess = {}, const engine::Callback<>& onFailure = {});

    /// Seconds since the epoch.
    std::int64_t getCurrentTime() const;
    /// Seconds until `start + duration`, never negative; but -1 while the time is not known.
    std::int64_t getRemainingTime(int start, int duration) const;

    static Span formatTime(long seconds);
    /// Such as "01:02:05", or "62:05" without hours. A negative span prints as zero.
    static std::string formatTimeAsString(long seconds, bool leadingZero, bool withHours);

    void setTimerSynced(bool synced) { _synced = synced; }
    bool getTimerSynced() const { return _synced; }
    void setTimerSyncEnabled(bool enabled) { _syncEnabled = enabled; }
    bool getTimerSyncEnabled() const { return _syncEnabled; }
    void setServerName(std::string address) { _server = std::move(address); }
    std::string getServerName() const { return _server; }

private:
    BRVTimeTracker() = default;

    /// Server time minus local time, in seconds.
    std::int64_t _offset = 0;
    bool _synced = false;
    bool _syncEnabled = true;
    std::string _server = kDefaultServer;
};

} // namespace brv
