/*
 * Gives the game one place to reach the system: the installed shell, or else a plain one whose
 * requests are logged or ignored. It also tells web addresses from other text.
 */
#include "engine/services/Shell.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

Shell* gInstalled = nullptr;

bool startsWithInAnyCase(std::string_view text, std::string_view start) {
    // Taken as `unsigned char`, since `std::tolower` is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, {}, lower, lower);
}

} // namespace

bool isWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; }))
        return false;
    return startsWithInAnyCase(address, "http://") || startsWithInAnyCase(address, "https://");
}

Shell& Shell::current() {
    static Shell logging;
    return gInstalled ? *gInstalled : logging;
}

void Shell::install(Shell* shell) {
    // Only the pointer is kept, so the shell must live until another or null is installed.
    gInstalled = shell;
}

void Shell::showMessageBox(const std::string& text, const std::string& title) {
    log(title + ": " + text);
}

void Shell::openURL(const std::string& address) {
    log("Open " + address);
}

void Shell::setTextInputActive(bool) {}

} // namespace engine
