/*
 * Answers the game's calls for a message, a link or the keyboard by way of SDL and a box drawn
 * into the running scene, and is the installed shell from its constructor to its destructor.
 */
#include "desktop/DesktopShell.h"

#include "desktop/MessageBox.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "toolkit/core/ZOrder.h"

#include <SDL.h>

using namespace engine;

namespace desktop {

DesktopShell::DesktopShell() {
    install(this);
}

DesktopShell::~DesktopShell() {
    install(nullptr);
}

void DesktopShell::showMessageBox(const std::string& text, const std::string& title) {
    // In the log too, from where a path can be copied.
    Shell::showMessageBox(text, title);
    // Without a running scene there is nothing to hold the box, and the log is the only trace of
    // the message.
    if (Scene* scene = Director::getInstance().getRunningScene())
        scene->add<MessageBox>(brv::kTopmost, text, title);
}

void DesktopShell::openURL(const std::string& address) {
    if (!isWebAddress(address) && !address.starts_with("mailto:"))
        log("Will not open " + address + ": it is not a web or mail address");
    else if (SDL_OpenURL(address.c_str()) != 0)
        log("Cannot open " + address + ": " + SDL_GetError());
}

void DesktopShell::setTextInputActive(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace desktop
