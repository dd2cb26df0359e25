/*
 * Turns each tracked event into one line of JSON, gathers the lines in memory and posts them
 * together every five seconds. trackEvent adds to the buffer and the scheduled routine empties it,
 * so nothing goes out until init has set the address and started that job. The state is held in
 * plain variables without a lock, so all calls have to come from one thread.
 */
#include "publisher_kit/AnalyticsEvent.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "publisher_kit/Orvix.h"
#include "publisher_kit/RemoteConfig.h"
#include "publisher_kit/Session.h"
#include "publisher_kit/platform/Platform.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <ctime>
#include <utility>

using namespace engine;

namespace OrvixInternal {

namespace {

constexpr float kSendPeriodSeconds = 5;
/// Pings keep the session alive while the player does nothing worth an event.
constexpr std::int64_t kPingSeconds = 30;

// Raised before a line is built, so the first event of a run carries 1.
int sequence = 0;
/// The lines that have not been sent, with a newline between each two.
std::string buffer;
std::string eventsURL;
// In epoch seconds. Set at init too, so the first ping comes about 30 seconds later and not with
// the first batch.
std::int64_t lastPingedAt = 0;

// tm_year counts from 1900 and tm_mon from 0: 124 and 2 give "2024-03". The text carries no time
// zone.
std::string getLocalTime() {
    const std::time_t now = Clock::epochSeconds();
    std::tm local{};
    ::localtime_r(&now, &local);
    return format("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
}

// Version "1.4" in segment 2 is reported as "1.4.2"; segment 0 leaves it as "1.4".
std::string withSegment(const std::string& version) {
    const int segment = RemoteConfig::getInstance().segment;
    return segment > 0 ? version + "." + std::to_string(segment) : version;
}

// The writer escapes line breaks inside strings, so a line never holds a raw newline and the
// newline can separate events in the buffer. The sequence, level and currencies come from shared
// state, which must be up to date before the call.
std::string toLine(const OrvixRuntimeInfo& info, const std::string& name, int param1, int param2,
                   const std::string& extra) {
    rapidjson::StringBuffer line;
    rapidjson::Writer writer(line);
    const auto text = [&writer](const char* key, const std::string& value) {
        writer.Key(key);
        writer.String(value);
    };
    const auto number = [&writer](const char* key, int value) {
        writer.Key(key);
        writer.Int(value);
    };

    writer.StartObject();
    text("time", getLocalTime());
    number("sequence", sequence);
    text("session", Session::getInstance().getId());
    text("idfa", info.idfa);
    text("device_id", info.idfv);
    text("device_os", info.deviceOs);
    text("device_name", info.deviceModel);
    text("version", withSegment(info.appVersion));
    text("event", name);
    number("param1", param1);
    number("param2", param2);
    text("extra", extra);
    number("level", AnalyticsEvent::currentLevel);
    number("scurrency", AnalyticsEvent::currentSoftCurrency);
    number("hcurrency", AnalyticsEvent::currentHardCurrency);
    writer.EndObject();
    return line.GetString();
}

} // namespace

void AnalyticsEvent::init(const OrvixConfig& config) {
    eventsURL = "https://" + config.eventsHost + "/events/" + config.appKey;
    lastPingedAt = Clock::epochSeconds();
    Platform::runScheduled("orvix_analytics", kSendPeriodSeconds, analyticsEventRoutine);
}

void AnalyticsEvent::trackEvent(const OrvixRuntimeInfo& info, const std::string& name, int param1, int param2,
                                const std::string& extra) {
    // The hooks come first because the level test and the line below read the values they refresh.
    // A hook that always tracked an event itself would recurse without end.
    for (const Callback<>& hook : onBeforeTrackEventCallbacks)
        hook();
    // The level comes from currentLevel, not from param1. With 10 among the attribution levels,
    // completing level 10 sends "level_completed_10".
    if (name == "level_completed" && std::ranges::count(Orvix::config.attributionLevels, currentLevel) > 0)
        Platform::sendEventToTenjin("level_completed_" + std::to_string(currentLevel));

    ++sequence;
    const std::string line = toLine(info, name, param1, param2, extra);
    log(format("Orvix trackEvent Text %s, %d, %d, %s", name.c_str(), param1, param2, extra.c_str()));
    log("Orvix trackEvent JSON " + line);
    // Three events give two newlines, with none at either end.
    buffer += buffer.empty() ? line : "\n" + line;
}

void AnalyticsEvent::analyticsEventRoutine() {
    // Measured from the last ping, not the last event, so busy sessions ping too. The ping lands
    // in the buffer before the check for emptiness, and so leaves with this batch.
    if (const std::int64_t now = Clock::epochSeconds(); now - lastPingedAt >= kPingSeconds) {
        lastPingedAt = now;
        Orvix::trackEvent("ping");
    }
    if (buffer.empty()) {
        log("no events to send");
        return;
    }
    // Read before the exchange below, which empties the buffer as it hands the text over.
    const std::size_t size = buffer.size();
    HttpClient::getInstance().send({.method = HttpMethod::Post, .url = eventsURL, .body = std::exchange(buffer, {})});
    log(format("sending events size = %zu", size));
}

} // namespace OrvixInternal
