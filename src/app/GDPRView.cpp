/*
 * Lays a consent popup over its parent and holds it there until OK is pressed. The constructor
 * builds it in a fixed order: shade, popup, then the texts and buttons, which are measured as
 * fractions of the popup, and last a refresh that needs both buttons. A tap on the tick box flips
 * _accepted, and refresh_accept_state carries that to the pictures and to the OK button. OK grants
 * the consent through the kit, calls back and removes the view.
 */
#include "app/GDPRView.h"

#include "app/ConsentTexts.h"
#include "app/SPButton.h"
#include "engine/input/InputListener.h"
#include "engine/services/Shell.h"
#include "publisher_kit/Orvix.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kViewZ = 9999;
constexpr std::uint8_t kShadeOpacity = 250;
constexpr std::uint8_t kInactiveOpacity = 50;
constexpr const char* kUnticked = "GDPRView/accept.png";
constexpr const char* kTicked = "GDPRView/accepted.png";
constexpr const char* kFontFile = "files/OpenSans-Regular.ttf";
constexpr Color3 kButtonTextColor{40, 40, 40};
constexpr Color3 kLinkColor{245, 198, 90};
constexpr std::string_view kLinkPhrase = "Privacy Policy";

/// The font size and the position are fractions of the picture.
Label* addText(Node* picture, const std::string& text, float fontSize, Vec2 at, Color3 color = kWhite) {
    const Size size = picture->getContentSize();
    // The text grows with the picture: at a height of 1000, a fontSize of 0.035 gives 35.
    auto* label = picture->add<Label>(0, text, Font::file(kFontFile), fontSize * size.height);
    label->setAlignment(TextAlign::Centre);
    label->setPosition(size.at(at.x, at.y));
    label->setColor(color);
    return label;
}

// In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes are counted.
// The three bytes of “’” count as one.
int countCharacters(std::string_view utf8) {
    constexpr auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(utf8, startsCharacter));
}

void highlightLink(Label* label) {
    const std::string_view text = label->getString();
    const std::size_t found = text.find(kLinkPhrase);
    // A translation without the English phrase stays in one colour. The link still works, since
    // the whole text area is the button.
    if (found == std::string_view::npos)
        return;
    // find counts bytes, but letters are coloured by character. In the built-in bottom text the
    // phrase starts at byte 72 and at letter 70, because of the “’” before it, so letters 70 to 83
    // get the colour. The phrase itself is plain ASCII, so its size is its number of letters.
    const int first = countCharacters(text.substr(0, found));
    for (int i = 0; i < std::ssize(kLinkPhrase); ++i)
        label->setLetterColor(first + i, kLinkColor);
}

} // namespace

GDPRView* GDPRView::openGDPRView(Node* parent, Callback<> onClosed) {
    return parent->add<GDPRView>(kViewZ, std::move(onClosed));
}

GDPRView::GDPRView(Callback<> onClosed) : _onClosed(std::move(onClosed)) {
    const ConsentTexts texts = ConsentTexts::current();
    addShade();
    addPopup();
    addHeading(texts);
    addChoiceButtons(texts);
    addPrivacyLink(texts.bottom);
    refresh_accept_state();
}

void GDPRView::didSelecAccept() {
    _accepted = !_accepted;
    refresh_accept_state();
}

void GDPRView::didSelectOK() {
    Orvix::grantGdprConsent();
    _onClosed();
    // Removal comes last, because _onClosed is a member of this view and has to last through its
    // own call.
    removeFromParent();
}

void GDPRView::didSelectPrivacyPolicy() {
    Shell::current().openURL(privacyPolicyAddress());
}

void GDPRView::refresh_accept_state() {
    _acceptButton->getContentSprite()->setTexture(_accepted ? kTicked : kUnticked);
    // The faint picture only shows the state; setActive is what keeps OK from taking a press
    // before the box is ticked.
    _okButton->getContentSprite()->setOpacity(_accepted ? 255 : kInactiveOpacity);
    _okButton->setActive(_accepted);
}

// Made on the first call and kept. A view of 1000 by 2000 passes the width test (1770 <= 2000) and
// gives a box of 1000 by 1770; one of 1000 by 1600 fails it and gives 900 by 1600.
Sprite* GDPRView::getContainer() {
    if (!_container) {
        const Size view = getContentSize();
        const bool fitsWidth = 1.77f * view.width <= view.height;
        const Size box = fitsWidth ? Size{view.width, 1.77f * view.width} : Size{0.5625f * view.height, view.height};
        _container = brv::addSprite(
            this, "", {.at = view.centre(), .width = box.width, .height = box.height, .opacity = 0, .z = 1});
    }
    return _container;
}

void GDPRView::addShade() {
    brv::addBackground(this, kBlack)->setOpacity(kShadeOpacity);

    InputListener& listener = addInputListener();
    listener.swallowsTouches = true;
    // Claiming each touch that arrives here, together with swallowing, keeps the screens below
    // from reacting.
    listener.onTouchBegan = [](const Touch&) { return true; };
    // Or the back key would close and open screens unseen, under the shade.
    listener.onKeyPressed = [](KeyEvent& event) { event.stopped = true; };
}

void GDPRView::addPopup() {
    const Size view = getContentSize();
    _popup = brv::addSprite(this, "GDPRView/popup.png",
                            {.at = view.centre(), .width = 0.9f * getContainer()->getContentSize().width});
    // On a wide view the height is the limit. The new factor is worked out from the unscaled
    // height, so it replaces the earlier scale instead of multiplying it.
    const float tallest = 0.8f * view.height;
    if (_popup->getBoundingBox().size.height > tallest)
        _popup->setScale(tallest / _popup->getContentSize().height);
}

void GDPRView::addHeading(const ConsentTexts& texts) {
    addText(_popup, texts.title, 0.035f, {0.5f, 0.9525f});
    addText(_popup, texts.top, 0.027f, {0.5f, 0.75f})->setWrapWidth(0.9f * _popup->getContentSize().width);
}

void GDPRView::addChoiceButtons(const ConsentTexts& texts) {
    _acceptButton = addButton(kUnticked, 0.75f, 0.5f, [this] { didSelecAccept(); });
    addText(_acceptButton->getContentSprite(), texts.accept, 0.55f, {0.55f, 0.525f}, kButtonTextColor);

    _okButton = addButton("GDPRView/ok.png", 0.75f, 0.375f, [this] { didSelectOK(); });
    addText(_okButton->getContentSprite(), texts.ok, 0.55f, kCentreAnchor, kButtonTextColor);
}

void GDPRView::addPrivacyLink(const std::string& text) {
    SPButton* link = addButton("GDPRView/text_bottom.png", 0.85f, 0.15f, [this] { didSelectPrivacyPolicy(); });
    Sprite* area = link->getContentSprite();
    // The picture only lends the button its size and touch area; what the player sees is the label
    // on it.
    area->setOpacity(0);

    Label* label = addText(area, text, 0.15f, kCentreAnchor);
    label->setWrapWidth(1.075f * area->getContentSize().width);
    highlightLink(label);
}

SPButton* GDPRView::addButton(const std::string& picture, float widthShare, float heightShare, Callback<> release) {
    const Size popup = _popup->getContentSize();
    SPButton* button = SPButton::createWithImage(picture);
    // The measures are in the popup's own units, so the button shrinks along with the popup. With
    // a popup 800 wide, a picture 1200 wide and a share of 0.75, the scale is 0.5.
    button->setScale(widthShare * popup.width / button->getContentSize().width);
    button->setPosition(popup.at(0.5f, heightShare));
    button->setVoidTouchDownCallback(std::move(release));
    _popup->addChild(button);
    return button;
}
