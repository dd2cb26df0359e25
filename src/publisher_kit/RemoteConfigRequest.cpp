#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "publisher_kit/Orvix.h"
#include "publisher_kit/RemoteConfig.h"

using namespace engine;

namespace OrvixInternal {

namespace {

/// The player waits on the splash for this request.
constexpr HttpTimeouts kTimeouts{.connectSeconds = 5, .readSeconds = 5};

std::string copyName(const std::string& appKey) {
    return "orvix_" + appKey + "_" + Orvix::runtimeInfo.appVersion + ".json";
}

std::string remoteConfigSavedKey() {
    return copyName(Orvix::config.appKey);
}

std::string embeddedPath() {
    const std::string& key = Orvix::config.embeddedAppKey;
    return "Orvix/" + (key.empty() ? remoteConfigSavedKey() : copyName(key));
}

bool takeOver(const std::string& body) {
    if (!body.starts_with('{'))
        return false;
    log(body);
    // Such an answer, "{}" for one, would put an empty configuration in place of the copy that an earlier one left.
    if (!RemoteConfig::holdsAnySection(body)) {
        log("The config holds nothing of use");
        return false;
    }
    return RemoteConfig::getInstance().updateWithJSON(Orvix::config, body);
}

bool recover(const std::string& kind, const std::string& path) {
    log("Trying to recover " + kind + " config " + path);
    return takeOver(files::read(path).value_or(""));
}

void onHttpRequestCompleted(const HttpResponse& response) {
    const std::string savedPath = files::writablePath() + remoteConfigSavedKey();
    if (response.succeeded() && takeOver(response.body)) {
        log("Saving updated config to " + savedPath);
        // After a failure, which is logged, the older copy is still there for the next start.
        std::ignore = files::write(savedPath, response.body);
    } else if (!recover("SAVED", savedPath) && !recover("EMBEDDED", embeddedPath())) {
        log("No usable config: starting with an empty one");
        RemoteConfig::getInstance().updateWithJSON(Orvix::config, "{}");
    }
}

} // namespace

void RemoteConfig::init() {
    segment = 0;
    const std::string url = "https://" + Orvix::config.configHost + "/config/" + Orvix::config.appKey +
                            "?version=" + Orvix::runtimeInfo.appVersion + "&device_id=" + Orvix::runtimeInfo.idfv;
    HttpClient::getInstance().setTimeouts(kTimeouts);
    HttpClient::getInstance().send({.url = url}, onHttpRequestCompleted);
}

} // namespace OrvixInternal
