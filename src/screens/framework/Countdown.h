#pragma once

#include "toolkit/core/BRVTimeTracker.h"

/// Such as "04:59".
inline std::string minutesCountdown(std::int64_t seconds) {
    return brv::BRVTimeTracker::formatTimeAsString(seconds, /*leadingZero=*/true, /*withHours=*/false);
}

/// Such as "01:29:59".
inline std::string hoursCountdown(std::int64_t seconds) {
    return brv::BRVTimeTracker::formatTimeAsString(seconds, /*leadingZero=*/true, /*withHours=*/true);
}
