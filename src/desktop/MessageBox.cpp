/*
 * Builds a dialog from a dark veil over the whole frame and a white card in its middle, then
 * listens for the input that removes it. The card is laid out from the bottom up, and its height
 * follows from the wrapped text.
 */
#include "desktop/MessageBox.h"

#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace desktop {

namespace {

constexpr Color4 kVeil{0, 0, 0, 170};
constexpr Color3 kInk{58, 36, 66};
constexpr Color3 kButtonInk{0, 150, 80};

// In widths of the screen.
constexpr float kCardWidth = 0.88f;
constexpr float kGap = 0.045f;
constexpr float kHeadingSize = 0.065f;
constexpr float kTextSize = 0.042f;

} // namespace

MessageBox::MessageBox(const std::string& text, const std::string& title) {
    setContentSize(Director::getInstance().getFrameSize());
    add<DrawNode>()->drawSolidRect({{}, getContentSize()}, kVeil);
    addCard(text, title);
    closeOnAnyInput();
}

void MessageBox::addCard(const std::string& text, const std::string& title) {
    const float screenWidth = getContentSize().width;
    const float gap = kGap * screenWidth;
    auto* card = add<DrawNode>();

    // Grows upwards, line by line.
    Size size{kCardWidth * screenWidth, gap};
    // Each label stands on the height reached so far and adds its own height and a gap, so the
    // last gap becomes the top margin. On a screen 720 wide the card is 633.6 wide, the gap 32.4
    // and the text wraps at 568.8.
    const auto stack = [&](const std::string& words, float fontSize, Color3 color) {
        Label* label = addLabel(
            card, words, {.at = size.at(0.5f, 1), .anchor = {0.5f, 0}, .size = fontSize * screenWidth, .color = color});
        label->setWrapWidth(size.width - 2 * gap);
        size.height += label->getContentSize().height + gap;
    };
    stack("OK", kHeadingSize, kButtonInk);
    stack(text, kTextSize, kInk);
    stack(title, kHeadingSize, kInk);

    // The height is known only now that all three labels are stacked.
    card->drawSolidRect({{}, size}, withAlpha(kWhite));
    card->setPosition(getContentSize().centre() - size.centre());
}

// The box closes on the release, not on the press. Otherwise it would be gone by then, and the
// release would reach the scene below.
void MessageBox::closeOnAnyInput() {
    InputListener& listener = addInputListener();
    listener.swallowsTouches = true;
    listener.onTouchBegan = [](const Touch&) { return true; };
    listener.onTouchEnded = [this](const Touch&) { removeFromParent(); };
    listener.onKeyPressed = [](KeyEvent& key) { key.stopped = true; };
    listener.onKeyReleased = [this](KeyEvent& key) {
        key.stopped = true;
        removeFromParent();
    };
}

} // namespace desktop
