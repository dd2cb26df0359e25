#pragma once

#include "engine/core/Callback.h"
#include "engine/java/Java.h"

namespace OrvixInternal {

/// The kit's Java platform class: device facts, third-party services and timers.
/// A call that cannot be resolved does nothing, and gives false or an empty text.
class PlatformImplementation {
public:
    static constexpr engine::java::Class kJava{"com/orvix/PlatformImplementation"};

    PlatformImplementation() = delete;

    static void init() { kJava.call("init"); }
    static bool isReady() { return kJava.call<bool>("isReady"); }

    static std::string getApplicationVersion() { return kJava.call<std::string>("getApplicationVersion"); }
    static std::string getIdfa() { return kJava.call<std::string>("getIdfa"); }
    static std::string getIdfv() { return kJava.call<std::string>("getIdfv"); }
    static std::string getDeviceOs() { return kJava.call<std::string>("getDeviceOs"); }
    static std::string getDeviceModel() { return kJava.call<std::string>("getDeviceModel"); }
    static std::string getLanguage() { return kJava.call<std::string>("getLanguage"); }

    static void showRateAppPopup() { kJava.call("showRateAppPopup"); }
    static void initTenjin(const std::string& key) { kJava.call("initTenjin", key); }
    static void sendEventToTenjin(const std::string& name) { kJava.call("sendEventToTenjin", name); }
    static void initGameAnalytics(const std::string& gameKey, const std::string& secretKey, const std::string& build) {
        kJava.call("initGameAnalytics", gameKey, secretKey, build);
    }

    /// The Java side keeps the time, and calls `execScheduled` once in every period. A job may cancel itself.
    static void runScheduled(const std::string& name, float periodSeconds, engine::Callback<> job);
    static void cancelScheduled(const std::string& name);
    /// The Java class's native method; for the game thread only. A late tick for a cancelled job is ignored.
    static void execScheduled(const std::string& name);
};

} // namespace OrvixInternal
