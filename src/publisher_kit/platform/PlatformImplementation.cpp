/*
 * Keeps the C++ half of the named timers: a map from name to job, while Java holds the clock and
 * sends back only the name.
 */
#include "publisher_kit/platform/PlatformImplementation.h"

#include <map>

namespace OrvixInternal {

namespace {
std::map<std::string, engine::Callback<>> _androidSchedulers;
}

void PlatformImplementation::runScheduled(const std::string& name, float periodSeconds, engine::Callback<> job) {
    // Stored before Java is told, so that the first tick finds its job. A name already in use has
    // its job replaced.
    _androidSchedulers[name] = std::move(job);
    kJava.call("runScheduled", name, periodSeconds);
}

void PlatformImplementation::cancelScheduled(const std::string& name) {
    _androidSchedulers.erase(name);
    kJava.call("cancelScheduled", name);
}

void PlatformImplementation::execScheduled(const std::string& name) {
    if (const auto job = _androidSchedulers.find(name); job != _androidSchedulers.end())
        job->second();
}

} // namespace OrvixInternal
