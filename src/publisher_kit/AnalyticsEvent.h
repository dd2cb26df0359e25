#pragma once

#include "engine/core/Callback.h"
#include "publisher_kit/OrvixConfig.h"

namespace OrvixInternal {

/// Collects events as lines of JSON and posts them to the publisher in batches. A batch that fails is lost.
class AnalyticsEvent {
public:
    AnalyticsEvent() = delete;

    /// Starts the job that sends. Events tracked earlier wait for it.
    static void init(const OrvixConfig& config);
    static void trackEvent(const OrvixRuntimeInfo& info, const std::string& name, int param1 = 0, int param2 = 0,
                           const std::string& extra = "");
    static void trackEvent(const OrvixRuntimeInfo& info, const std::string& name, const std::string& extra) {
        trackEvent(info, name, 0, 0, extra);
    }
    /// Sends what has collected, with a ping if one is due.
    static void analyticsEventRoutine();

    /// Run before each event, so that the game can bring the three values below up to date.
    static inline std::vector<engine::Callback<>> onBeforeTrackEventCallbacks;
    static inline int currentLevel = 0;
    static inline int currentSoftCurrency = 0;
    static inline int currentHardCurrency = 0;
};

} // namespace OrvixInternal
