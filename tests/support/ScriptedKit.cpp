/*
 * Plays the Java side of the publisher kit, so that the kit can start up inside a test. The
 * constructor answers the kit's platform calls with fixed facts, runs its timed jobs on the game's
 * scheduler and records what goes to the attribution and analytics services. `start` then hands a
 * configuration to the kit and steps the game until the kit is up. The object has to exist before
 * `start`, and because the recording handlers hold its address, it must outlive the calls that
 * reach them.
 */
#include "support/ScriptedKit.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/services/Application.h"
#include "publisher_kit/Orvix.h"
#include "publisher_kit/RemoteConfig.h"
#include "publisher_kit/platform/PlatformImplementation.h"

#include <stdexcept>

using namespace engine;
using OrvixInternal::PlatformImplementation;

namespace test {

namespace {

/// The game's own list lies in a higher layer, so this declares whatever the embedded configuration has.
std::vector<OrvixRemoteConfigParam> embeddedSettings() {
    // With key K and version 1.2 this reads "Orvix/orvix_K_1.2.json", so the file must match both
    // the key and the version of the build.
    const std::string name = "Orvix/orvix_" TARNO_APP_KEY "_" + Application::version() + ".json";
    const rapidjson::Document config = json::parse(files::read(name).value());

    std::vector<OrvixRemoteConfigParam> params;
    for (const auto& [key, value] : config["game_settings"].GetObject()) {
        using enum OrvixRemoteConfigParam::Type;
        // What is neither a string nor an int counts as Float: 3 becomes Integer, 3.0 becomes
        // Float.
        params.push_back({key.GetString(), value.IsString() ? String : value.IsInt() ? Integer : Float});
    }
    return params;
}

} // namespace

ScriptedKit::ScriptedKit() {
    using Text = const std::string&;
    const java::Class platform = PlatformImplementation::kJava;

    platform.define("init", [] {});
    platform.define("isReady", [] { return true; });
    platform.define("getApplicationVersion", Application::version);
    // Each handler keeps its own copy of the answer, since the map is gone after the loop.
    for (const auto& [method, answer] : java::TextMap{{"getIdfa", "ad-id"},
                                                      {"getIdfv", "device-id"},
                                                      {"getDeviceOs", "Test OS"},
                                                      {"getDeviceModel", "Test model"},
                                                      {"getLanguage", "en-GB"}})
        platform.define(method, [fact = answer] { return fact; });

    // The job's name is also the scheduler's key, which is how `cancelScheduled` finds the job
    // again.
    platform.define("runScheduled", [](Text job, float period) {
        Harness::director().scheduler().schedule(job, period,
                                                 [job](float) { PlatformImplementation::execScheduled(job); });
    });
    platform.define("cancelScheduled", [](Text job) { Harness::director().scheduler().unschedule(job); });

    platform.define("initTenjin", [this](Text key) { serviceCalls.push_back("initTenjin " + key); });
    platform.define("sendEventToTenjin", [this](Text event) { serviceCalls.push_back("sendEventToTenjin " + event); });
    platform.define("initGameAnalytics", [this](Text gameKey, Text secretKey, Text build) {
        serviceCalls.push_back("initGameAnalytics " + gameKey + " " + secretKey + " " + build);
    });
}

OrvixConfig ScriptedKit::embeddedConfig() {
    return {.appKey = TARNO_APP_KEY, .remoteConfigParams = embeddedSettings()};
}

void ScriptedKit::start(Harness& harness) {
    start(harness, embeddedConfig());
}

void ScriptedKit::start(Harness& harness, const OrvixConfig& config) {
    Orvix::init(config);
    // The waits run in this order, and the first to give up skips the rest and throws, so no test
    // runs on with a kit that is half started.
    if (!harness.advanceUntil([] { return !Orvix::runtimeInfo.appVersion.empty(); }) ||
        !harness.waitUntil([] { return OrvixInternal::RemoteConfig::getInstance().ready; }) ||
        !harness.advanceUntil([] { return Orvix::isInitialized; }))
        throw std::runtime_error("the publisher kit did not start");
}

} // namespace test
