#pragma once

#include "support/Harness.h"

namespace test {

struct TrackedEvent {
    std::string name;
    int param1 = 0;
    int param2 = 0;
    std::string extra;
    int level = 0;
    int gems = 0;
    std::string session;
};

/// The analytics events so far, read from the lines that the publisher kit logs. With a name, only those.
std::vector<TrackedEvent> trackedEvents(const Harness& harness, std::string_view name = {});

/// Each as "name", or as "name:extra" where it has an extra text.
std::vector<std::string> trackedNames(const Harness& harness);

} // namespace test
