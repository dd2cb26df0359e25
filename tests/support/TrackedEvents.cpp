/*
 * Turns the publisher kit's log lines back into events, in the order they were logged, and into
 * short names that a test can compare.
 */
#include "support/TrackedEvents.h"

#include "engine/core/Json.h"

namespace test {

std::vector<TrackedEvent> trackedEvents(const Harness& harness, std::string_view name) {
    constexpr std::string_view kPrefix = "Orvix trackEvent JSON ";

    std::vector<TrackedEvent> events;
    for (const std::string& line : harness.logLines) {
        if (!line.starts_with(kPrefix))
            continue;
        // What follows the prefix must be a JSON object that has every field read below, in the
        // type asked for.
        const rapidjson::Document event = engine::json::parse(line.substr(kPrefix.size()));
        // An empty name lets every event through.
        if (name.empty() || name == event["event"].GetString())
            events.push_back({event["event"].GetString(), event["param1"].GetInt(), event["param2"].GetInt(),
                              event["extra"].GetString(), event["level"].GetInt(), event["hcurrency"].GetInt(),
                              event["session"].GetString()});
    }
    return events;
}

std::vector<std::string> trackedNames(const Harness& harness) {
    std::vector<std::string> names;
    // An event "win" with the extra "gold" becomes "win:gold"; without an extra it stays "win".
    for (const TrackedEvent& event : trackedEvents(harness))
        names.push_back(event.extra.empty() ? event.name : event.name + ":" + event.extra);
    return names;
}

} // namespace test
