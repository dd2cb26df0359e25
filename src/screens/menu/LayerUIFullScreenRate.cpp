/*
 * Shows a dimmed popup with five stars, a rate button that stays disabled until a star is tapped,
 * and a close button that wakes up late. Tapping a star selects it and those before it. The rate
 * button opens the store page, fades the panel out, thanks the player and then takes the same exit
 * as the close button. That exit fades the whole tree and removes the layer when the fade is over.
 */
#include "screens/menu/LayerUIFullScreenRate.h"

#include "game_state/ProductSettings.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Backdrops.h"
#include "screens/framework/Pictures.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/core/Layout.h"
#include "toolkit/core/NodeActions.h"

using namespace engine;

namespace {

constexpr int kStarCount = 5;
/// Marks what has fades of its own, and so takes no part in the screen's entrance.
constexpr int kOwnFadeTag = 101;
// Lets a star's running fade be found and stopped before another one starts.
constexpr int kStarFadeTag = 11;

constexpr float kQuickFadeSeconds = 0.2f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kExitSeconds = 0.4f;
/// Until then the close button shows but does nothing.
constexpr float kCloseDelaySeconds = 1.7f;
constexpr float kThanksSeconds = 0.7f;

// Out of 255, so 40%.
constexpr std::uint8_t kLightDimOpacity = 102;
constexpr Color3 kTitleColor{0, 81, 35};
constexpr Color3 kPromptColor{43, 142, 189};
constexpr Color3 kThanksColor{251, 219, 115};

/// The buttons stop working first: what has faded away must not be pressed.
void fadeAway(Node* root, float seconds) {
    brv::runRecursiveCallback(root, [seconds](Node* node) {
        // A star may still be fading in, and that fade would work against this one.
        node->stopActionByTag(kStarFadeTag);
        node->runAction(softFade(seconds, 0));
        if (auto* button = dynamic_cast<brv::BRVNodeButton*>(node))
            button->setOnButtonReleased(nullptr);
    });
}

} // namespace

void LayerUIFullScreenRate::show() {
    // The parts are all added before the walk below, which gives an entrance to whatever is in the
    // tree by then. The background already has its fade from prepareDimmed(), and the full stars
    // and beams have to stay at opacity 0 until they are selected, so all of these carry the tag
    // that leaves them out.
    prepareDimmed(this, kQuickFadeSeconds, kLightDimOpacity);
    background_button->setTag(kOwnFadeTag);

    addPanel();
    addStars();
    addRateButton();
    addCloseButton();
    brv::runRecursiveCallback(this, [](Node* node) {
        if (node->getTag() != kOwnFadeTag)
            fadeUp(node, kEntranceSeconds);
    });
}

void LayerUIFullScreenRate::hide() {
    fadeAway(this, kExitSeconds);
    // The removal waits exactly as long as the fade. Both run on this layer, and fadeAway() stops
    // just the star fades, so neither cancels the other.
    runAction(sequence({delay(kExitSeconds), removeSelf()}));
}

// `index` counts from 0. Tapping the third star passes 2, which selects stars 0 to 2 and clears 3
// and 4, so a lower star can be tapped later to take some back. An index without a star changes
// nothing and leaves the rate button as it was.
void LayerUIFullScreenRate::onClickStar(int index) {
    if (!hasStar(index))
        return;
    _rate->setTouchEnabled(true);
    _rate->setTexture("rate_screen/button_rate.png");
    for (int i = 0; i < kStarCount; ++i)
        setStarSelected(i, i <= index);
}

void LayerUIFullScreenRate::setStarSelected(int index, bool selected) {
    // A star that is already in the wanted state keeps its running fade, which would otherwise
    // start over with each tap.
    if (!hasStar(index) || isStarSelected(index) == selected)
        return;
    Star& star = _stars[static_cast<std::size_t>(index)];
    star.selected = selected;
    for (Node* picture : {star.full, star.beam}) {
        picture->stopActionByTag(kStarFadeTag);
        picture->runAction(softFade(kQuickFadeSeconds, selected ? 255 : 0).tagged(kStarFadeTag));
    }
}

// False for an index past the last star too, which is what ends the loop in countStars() when all
// five are selected.
bool LayerUIFullScreenRate::isStarSelected(int index) const {
    return hasStar(index) && _stars[static_cast<std::size_t>(index)].selected;
}

int LayerUIFullScreenRate::countStars() const {
    int count = 0;
    while (isStarSelected(count))
        ++count;
    return count;
}

// Opens the page whatever number of stars is selected.
void LayerUIFullScreenRate::onClickRate() {
    callAndroidRate();
    showThankYou();
}

void LayerUIFullScreenRate::callAndroidRate() {
    brv::BRVExtPlatform::openURL(ProductSettings::current().storeURL);
}

void LayerUIFullScreenRate::showThankYou() {
    // Takes the handlers off the stars, the rate button and the close button, which are all
    // children of the panel. The thanks are added to content_node instead, so this fade does not
    // catch them.
    fadeAway(_popup, 0.25f);

    const Size content = content_node->getContentSize();
    Label* thanks = addLabel(content_node, "THANK YOU!",
                             {.at = content.centre(),
                              .anchor = kCapitalsAnchor,
                              .size = 0.075f * content.height,
                              .color = kThanksColor,
                              .z = 2});
    fadeUp(thanks, kQuickFadeSeconds, 0.15f);
    // The exit begins after 0.7 seconds and lasts 0.4, so the layer is gone about 1.1 seconds
    // after the press.
    brv::runDelayedCallback(this, kThanksSeconds, [this] { hide(); });
}

// Has to run before the stars and the two buttons are added, since they become children of
// `_popup` and take their sizes from it.
void LayerUIFullScreenRate::addPanel() {
    const Size content = content_node->getContentSize();
    _popup = brv::addSprite(content_node, "rate_screen/popup.png",
                            {.at = content.at(0.5f, 0.6f), .width = 0.75f * content.width, .z = 2});

    const Size panel = _popup->getContentSize();
    addLabel(_popup, "LOVE OUR GAME?", {.at = panel.at(0.5f, 0.8f), .size = 0.1f * panel.height, .color = kTitleColor});
    addLabel(_popup, "TAP ON STARS TO RATE!",
             {.at = panel.at(0.5f, 0.6f), .size = 0.065f * panel.height, .color = kPromptColor});
}

void LayerUIFullScreenRate::addStars() {
    const Size panel = _popup->getContentSize();
    std::vector<Node*> row;
    for (int i = 0; i < kStarCount; ++i) {
        // The empty star is the button itself, with the full star above it and the beam beneath.
        // `i` is captured by value and equals the star's place in `_stars`, so stars must be
        // pushed in the order in which they are made.
        auto* button = brv::addButton(_popup, "rate_screen/star_empty.png", {.height = 0.1175f * panel.height, .z = 2},
                                      [this, i] { onClickStar(i); });
        const Size size = button->getContentSize();
        const Star star{
            .full = brv::addSprite(button, "rate_screen/star_full.png",
                                   {.at = size.centre(), .width = size.width, .opacity = 0, .z = 1}),
            .beam = brv::addSprite(button, "rate_screen/lightbeam.png",
                                   {.at = size.centre(), .height = 1.25f * size.height, .opacity = 0, .z = -1})};
        star.full->setTag(kOwnFadeTag);
        star.beam->setTag(kOwnFadeTag);
        spin(star.beam, 8);
        _stars.push_back(star);
        row.push_back(button);
    }
    // The buttons get their places here, as a group, once the whole row is known.
    brv::centerObjectsOnPositionX(panel.at(0.5f, 0.475f), 0.015f * panel.width, row);
}

void LayerUIFullScreenRate::addRateButton() {
    const Size panel = _popup->getContentSize();
    _rate = brv::addButton(_popup, "rate_screen/button_rate_disabled.png",
                           {.at = panel.at(0.5f, 0.25f), .height = 0.15f * panel.height}, [this] { onClickRate(); });
    _rate->setTouchEnabled(false);
}

void LayerUIFullScreenRate::addCloseButton() {
    const Size panel = _popup->getContentSize();
    const float inset = 0.03f * panel.height;
    auto* close = brv::addButton(_popup, pictures::kCloseButton,
                                 {.at = panel.at(1, 1) - Vec2{inset, inset}, .height = 0.1f * panel.height, .z = 5},
                                 [this] { hide(); });
    // If the player rates before the delay is over, fadeAway() has already cleared the handler, so
    // turning touch back on has no effect.
    close->setTouchEnabled(false);
    brv::runDelayedCallback(close, kCloseDelaySeconds, [close] { close->setTouchEnabled(true); });
}
