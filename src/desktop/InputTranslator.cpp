/*
 * Keeps one contact for each pointer that is down, and tells the game's input dispatcher of its
 * touches. A press or a release is passed on at once, but a motion only records the newest place,
 * which deliverMoves later hands over in portions. Places come in as fractions of the window and
 * are turned into world space through the letterbox of that moment. Keys and typed text keep no
 * state here and go straight through.
 */
#include "desktop/InputTranslator.h"

#include "desktop/Window.h"
#include "engine/scene/Director.h"

#include <SDL.h>

using namespace engine;

namespace desktop {

namespace {

// The mouse has a device number of its own, which keeps its contact apart from those of fingers.
constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

InputDispatcher& input() {
    return Director::getInstance().input();
}

// With two equal steps in a frame the shares are 1/2 and then 1: a touch at 0 with its goal at 100
// goes to 50, then to exactly 100. A touch that is already there sends no event.
void moveTowards(Touch& touch, Vec2 goal, float share) {
    if (touch.location == goal)
        return;
    touch.location = {std::lerp(touch.location.x, goal.x, share), std::lerp(touch.location.y, goal.y, share)};
    input().touchMoved(touch);
}

std::optional<KeyCode> keyCodeOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    default: return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& key) {
    const std::optional<KeyCode> code = keyCodeOf(key.keysym.sym);
    // Holding Escape or Enter counts as one press, while a held Backspace goes on deleting.
    if (!code || (key.repeat && code != KeyCode::Backspace))
        return;
    key.type == SDL_KEYDOWN ? input().keyPressed(*code) : input().keyReleased(*code);
}

} // namespace

void InputTranslator::handle(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (button.button == SDL_BUTTON_LEFT)
            press(kMouse, _window.toFractions(button.x, button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (button.button == SDL_BUTTON_LEFT)
            release(kMouse, _window.toFractions(button.x, button.y));
        break;
    case SDL_MOUSEMOTION: move(kMouse, _window.toFractions(event.motion.x, event.motion.y)); break;
    case SDL_FINGERDOWN: press({finger.touchId, finger.fingerId}, {finger.x, finger.y}); break;
    case SDL_FINGERMOTION: move({finger.touchId, finger.fingerId}, {finger.x, finger.y}); break;
    case SDL_FINGERUP: release({finger.touchId, finger.fingerId}, {finger.x, finger.y}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: input().textTyped(event.text.text); break;
    default: break;
    }
}

void InputTranslator::deliverMoves(float share) {
    for (auto& [pointer, contact] : _contacts)
        moveTowards(contact.touch, contact.latest, share);
}

// The map is emptied before the game hears of the first cancellation, so later motions and
// releases of these pointers find no contact and are ignored.
void InputTranslator::cancelTouches() {
    for (const auto& [pointer, contact] : std::exchange(_contacts, {}))
        input().touchCancelled(contact.touch);
}

void InputTranslator::press(Pointer pointer, Vec2 place) {
    // The window manager can swallow the release.
    if (const auto stale = _contacts.extract(pointer))
        input().touchCancelled(stale.mapped().touch);

    const Letterbox box = _window.letterbox();
    // The stale contact is already gone, so its id may be given out again here.
    const Touch touch{lowestFreeId(), box.toWorld(place)};
    // A press on the bars around the picture leaves no contact, so its motions and release are
    // ignored too. A touch that began inside may still leave the frame.
    if (!Rect{{}, box.frame}.contains(touch.location))
        return;
    _contacts[pointer] = {touch, touch.location};
    input().touchBegan(touch);
}

// Without a contact, as when the mouse moves with no button down, nothing is recorded.
void InputTranslator::move(Pointer pointer, Vec2 place) {
    if (const auto found = _contacts.find(pointer); found != _contacts.end())
        found->second.latest = _window.letterbox().toWorld(place);
}

void InputTranslator::release(Pointer pointer, Vec2 place) {
    if (const auto ended = _contacts.extract(pointer)) {
        Touch& touch = ended.mapped().touch;
        // The full share brings the touch to where it was let go before it ends, even if no step
        // has delivered the last motions.
        moveTowards(touch, _window.letterbox().toWorld(place), 1);
        input().touchEnded(touch);
    }
}

// With ids 0 and 2 in use this gives 1, so the ids stay below the number of contacts ever held at
// once.
int InputTranslator::lowestFreeId() const {
    int id = 0;
    while (std::ranges::any_of(_contacts, [id](const auto& entry) { return entry.second.touch.id == id; }))
        ++id;
    return id;
}

} // namespace desktop
