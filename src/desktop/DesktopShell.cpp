#include "desktop/DesktopShell.h"

#include "desktop/Window.h"
#include "engine/core/Log.h"

#include <SDL.h>

using namespace engine;

namespace desktop {

DesktopShell::DesktopShell(const Window& window) : _window(window) {
    install(this);
}

DesktopShell::~DesktopShell() {
    install(nullptr);
}

void DesktopShell::showMessageBox(const std::string& text, const std::string& title) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), _window.handle()) != 0)
        Shell::showMessageBox(text, title);
}

void DesktopShell::openURL(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:"))
        log("Will not open " + address + ": it is not a web or mail address");
    else if (SDL_OpenURL(address.c_str()) != 0)
        log("Cannot open " + address + ": " + SDL_GetError());
}

void DesktopShell::setTextInputActive(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace desktop
