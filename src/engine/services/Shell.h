#pragma once

#include <string>

namespace engine {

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
