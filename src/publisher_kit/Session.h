#pragma once

#include <cstdint>
#include <string>

namespace OrvixInternal {

/// One stretch of play, which ends after two minutes without an event.
class Session {
public:
    static Session& getInstance();

    /// Counts as activity; begins a new session first if the last one has ended.
    std::string getId();

private:
    static std::string generateId();

    std::int64_t lastUseTime = 0;
    std::string id;
};

} // namespace OrvixInternal
