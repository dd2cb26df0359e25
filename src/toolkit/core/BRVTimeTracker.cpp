/*
 * Keeps the difference between the server's clock and the device's, and adds it to each reading of
 * the local clock. `sync` sends the request, and the answer sets the offset and the flag before
 * the caller's callback runs, so that callback can already use the new time. While the flag is
 * unset and syncing is enabled, `getRemainingTime` gives -1, but `getCurrentTime` still answers
 * with the offset it has.
 */
#include "toolkit/core/BRVTimeTracker.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "toolkit/core/BRVLog.h"
#include "toolkit/core/Http.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace engine;

namespace brv {

namespace {

// Where the default server has the time in its answer, {"epoch_seconds":1717243200}.
constexpr std::size_t kTimeStart = 17;
constexpr std::size_t kTimeDigits = 10;

/// A larger number is no time, and sums with it could overflow.
constexpr std::int64_t kLargestTime = std::int64_t{1} << 53;

// Text after the number is ignored. `strtoll` turns an overflowing number into the nearest limit
// of its range, which the bounds below then reject.
std::optional<std::int64_t> readLeadingTime(const std::string& text) {
    char* end = nullptr;
    const std::int64_t time = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || time > kLargestTime || time < -kLargestTime)
        return std::nullopt;
    return time;
}

} // namespace

BRVTimeTracker& BRVTimeTracker::getInstance() {
    static BRVTimeTracker instance;
    return instance;
}

void BRVTimeTracker::sync(const Callback<>& onSuccess, const Callback<>& onFailure) {
    // With syncing enabled this also clears an earlier success, so remaining times are unknown
    // until an answer comes, and stay so after a failure.
    _synced = !_syncEnabled;
    if (_synced) {
        onSuccess();
        return;
    }

    const auto onAnswer = [this, onSuccess](const HttpResponse&, const std::string& body) {
        // The length test keeps `substr` within the text; a shorter answer is read from its start.
        const bool wrapped = _server == kDefaultServer && body.size() > kTimeStart;
        const auto serverTime = readLeadingTime(wrapped ? body.substr(kTimeStart, kTimeDigits) : body);
        // An answer without a usable time leaves the device's own clock in force, and still counts
        // as synced.
        _offset = serverTime ? *serverTime - Clock::epochSeconds() : 0;
        _synced = true;
        onSuccess();
        brvlog("BRV TIME TRACKER :: time synced with time difference from server " + std::to_string(_offset), true);
    };
    sendRequest(_server, HttpMethod::Get, onAnswer, onFailure);
}

std::int64_t BRVTimeTracker::getCurrentTime() const {
    return Clock::epochSeconds() + _offset;
}

std::int64_t BRVTimeTracker::getRemainingTime(int start, int duration) const {
    if (_syncEnabled && !_synced)
        return -1;
    // Widening `start` first keeps the sum from overflowing an `int`.
    return std::max<std::int64_t>(std::int64_t{start} + duration - getCurrentTime(), 0);
}

// For 3725 seconds: 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds.
BRVTimeTracker::Span BRVTimeTracker::formatTime(long seconds) {
    return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

std::string BRVTimeTracker::formatTimeAsString(long seconds, bool leadingZero, bool withHours) {
    const Span span = formatTime(std::max(seconds, 0L));
    const int digits = leadingZero ? 2 : 1;
    if (withHours)
        return format("%0*d:%0*d:%0*d", digits, span.hours, digits, span.minutes, digits, span.seconds);
    return format("%0*ld:%0*d", digits, span.hours * 60L + span.minutes, digits, span.seconds);
}

} // namespace brv
