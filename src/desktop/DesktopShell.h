#pragma once

#include "engine/services/Shell.h"

namespace desktop {

/// The desktop's dialogs, browser and keyboard. It is the installed shell for as long as it exists.
class DesktopShell final : public engine::Shell {
public:
    DesktopShell();
    ~DesktopShell() override;

    void showMessageBox(const std::string& text, const std::string& title) override;
    /// Opens only web and mail addresses: some come from a server, and the desktop would as readily run a file.
    void openURL(const std::string& address) override;
    void setTextInputActive(bool active) override;
};

} // namespace desktop
