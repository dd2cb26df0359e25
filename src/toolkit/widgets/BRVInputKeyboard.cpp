#include "toolkit/widgets/BRVInputKeyboard.h"

using namespace engine;

namespace brv {

void BRVInputKeyboard::prepare(Node* owner) {
    InputListener& listener = owner->addInputListener();
    listener.onKeyPressed = [this](KeyEvent& event) { keyPressed(event); };
    listener.onKeyReleased = [this](KeyEvent& event) { keyReleased(event.code); };
}

void BRVInputKeyboard::keyPressed(KeyEvent& event) {
    if (!keyboard_enabled)
        return;
    on_pressed(event.code);
    pressed_keys.push_back(event.code);
    event.stopped = keyboard_swallow_enabled;
}

void BRVInputKeyboard::keyReleased(KeyCode code) {
    const auto held = [&] { return std::ranges::find(pressed_keys, code); };
    if (!keyboard_enabled || held() == pressed_keys.end())
        return;
    on_released(code);
    pressed_keys.erase(held());
}

} // namespace brv
