#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the address is one of a page on the web: it begins with "http://" or "https://", in capitals or not, and
/// holds no blank or control character, which could let a browser's command line read the rest as an option.
bool isWebAddress(std::string_view address);

/// What the game asks of the system round it. The host installs one; without one the requests are only logged.
class Shell {
public:
    virtual ~Shell() = default;

    static Shell& current();
    /// Null goes back to logging.
    static void install(Shell* shell);

    virtual void showMessageBox(const std::string& text, const std::string& title);
    /// Opens the address in the browser.
    virtual void openURL(const std::string& address);
    /// Starts or stops the delivery of typed text, with an on-screen keyboard where there is one.
    virtual void setTextInputActive(bool active);
};

} // namespace engine
