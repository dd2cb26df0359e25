/*
 * Gives out one random id for as long as calls keep coming, and a new one after a pause. Time is
 * checked only inside `getId`, so no timer ends a session.
 */
#include "publisher_kit/Session.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace OrvixInternal {

namespace {
constexpr std::int64_t kMaxIdleSeconds = 120;
constexpr std::size_t kIdLength = 16;
constexpr std::string_view kIdAlphabet = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890";
} // namespace

Session& Session::getInstance() {
    static Session instance;
    return instance;
}

std::string Session::getId() {
    const std::int64_t now = Clock::epochSeconds();
    // The first call lands here too, as `lastUseTime` starts at 0. A gap of exactly 120 seconds
    // keeps the old id; 121 replaces it.
    if (now - lastUseTime > kMaxIdleSeconds) {
        id = generateId();
        log("Orvix: New session " + id);
    }
    lastUseTime = now;
    return id;
}

std::string Session::generateId() {
    std::string fresh;
    while (fresh.size() < kIdLength)
        fresh += random::pick(kIdAlphabet);
    return fresh;
}

} // namespace OrvixInternal
