/*
 * Formats text and hands log lines to a replaceable sink or to stderr, with one mutex guarding
 * both the sink and its use.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Initialised before, and so destroyed after, the singletons that log from their destructors.
std::mutex gMutex;
std::function<void(std::string_view)> gSink;
} // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    // This pass only measures. It uses up the argument list, which is why the list is started
    // again for the second pass. A negative length, meaning an error, becomes an empty text.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

void log(std::string_view line) {
    // Held while the sink runs, so a sink must not call `log` or `setLogSink`.
    const std::lock_guard lock(gMutex);
    if (gSink)
        gSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

} // namespace engine
