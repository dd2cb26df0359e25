/*
 * Turns touches on a sprite into button callbacks. touchBegan decides whether the button takes a
 * touch at all; after that touchMoved and touchEnded follow the finger, shrink or restore the
 * content sprite and run the callbacks. The button holds the position and the touch area, while
 * pictures and labels hang on _content, so that they shrink together.
 */
#include "app/SPButton.h"

#include "engine/input/InputListener.h"

using namespace engine;

namespace {
constexpr float kPressedScale = 0.9f;
constexpr const char* kDefaultFont = "fonts/MyriadPro-Regular.otf";
constexpr float kDefaultFontSize = 100;
} // namespace

SPButton* SPButton::createWithImage(const std::string& file) {
    auto* button = create<SPButton>();
    button->_content->setTexture(file);
    // The content has the picture's size only once the texture is set, so the button takes its own
    // size afterwards.
    button->setContentSize(button->_content->getContentSize());
    return button;
}

SPButton* SPButton::createWithSize(Size size) {
    auto* button = create<SPButton>();
    button->setContentSize(size);
    return button;
}

SPButton* SPButton::createWithTTF(Size size, const std::string& text, const std::string& fontFile, float fontSize) {
    SPButton* button = createWithSize(size);
    button->_content->setOpacity(0);
    // The label is centred on the content, so the size has to be set before this.
    button->addLabel(text, fontFile, fontSize);
    return button;
}

SPButton::SPButton() : _content(add<Sprite>()) {
    setOpacity(0);

    InputListener& listener = addInputListener();
    listener.swallowsTouches = true;
    listener.onTouchBegan = [this](const Touch& touch) { return touchBegan(touch.location); };
    listener.onTouchMoved = [this](const Touch& touch) { touchMoved(touch.location); };
    listener.onTouchEnded = [this](const Touch& touch) { touchEnded(touch.location); };
    // A cancelled touch goes the same way as an ended one, which also brings the content back to
    // its resting scale.
    listener.onTouchCancelled = listener.onTouchEnded;
}

void SPButton::setContentSize(Size size) {
    Sprite::setContentSize(size);
    reloadContentSize();
}

void SPButton::reloadContentSize() {
    _content->setTextureRect({{}, getContentSize()});
    _content->setPosition(getContentSize().centre());
}

// The area grows around the anchor. For a box of 200 by 100, both factors at 1.5 and a central
// anchor, it is 300 by 150 and reaches 150 to each side. Without a parent there is no world
// position, so the answer is no.
bool SPButton::isTouchingButton(Vec2 point) const {
    if (!getParent())
        return false;
    const Size box = getBoundingBox().size;
    const Size area{box.width * _touchAreaScale.x, box.height * _touchAreaScale.y};
    const Vec2 anchor = getAnchorPoint();
    return Rect{getParent()->convertToWorldSpace(getPosition()) - area.at(anchor.x, anchor.y), area}.contains(point);
}

Label* SPButton::getLabel() {
    if (!_label)
        addLabel("", kDefaultFont, kDefaultFontSize);
    return _label;
}

bool SPButton::touchBegan(Vec2 point) {
    // Refusing here leaves the touch to others, and this button sees no more of it.
    if (!_active || !isShowing() || !isTouchingButton(point))
        return false;
    showPressed(true);
    _onTouchBegin();
    return true;
}

void SPButton::touchMoved(Vec2 point) {
    const bool inside = isTouchingButton(point);
    showPressed(inside);
    (inside ? _onMoveInside : _onMoveOutside)(this);
}

void SPButton::touchEnded(Vec2 point) {
    showPressed(false);
    if (!isTouchingButton(point))
        return;
    if (!_onRelease)
        return _onReleaseWithResult();
    // Done before the callback, so that the callback may switch the button on again. Nothing
    // follows _onRelease, which may therefore remove the button.
    if (_unactiveAfterTouch)
        setActive(false);
    _onRelease();
}

bool SPButton::isShowing() const {
    // A hidden ancestor hides the button as well, so the whole chain up to the root is checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

void SPButton::showPressed(bool pressed) {
    // The press multiplies the resting scale: a content at 0.5 shrinks to 0.45 and returns to 0.5.
    const Vec2 scale = _contentScale * (pressed ? kPressedScale : 1);
    _content->setScale(scale.x, scale.y);
}

void SPButton::applyContentScale(Vec2 scale) {
    _contentScale = scale;
    showPressed(false);
}

void SPButton::addLabel(const std::string& text, const std::string& fontFile, float fontSize) {
    _label = _content->add<Label>(0, text, Font::file(fontFile), fontSize);
    // Centred for the content's size at this moment.
    _label->setPosition(_content->getContentSize().centre());
}
