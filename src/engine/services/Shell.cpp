#include "engine/services/Shell.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
Shell* gInstalled = nullptr;
}

Shell& Shell::current() {
    static Shell logging;
    return gInstalled ? *gInstalled : logging;
}

void Shell::install(Shell* shell) {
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
