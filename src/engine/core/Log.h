#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string. Text from outside the program is an argument, never the pattern.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one line to the console. Any thread may call it.
void log(std::string_view line);

/// Sends the lines to `sink` instead; an empty one brings the console back.
void setLogSink(std::function<void(std::string_view)> sink);

} // namespace engine
