/*
 * Lays out the air post's button for one of four offers and makes it blink. The picture is set
 * first, because the contents are measured as shares of the button's size. Whether the player can
 * pay is settled before the texts are made; it picks their colour and later decides whether
 * `animate` does anything.
 */
#include "screens/game_over/AirPostButton.h"

#include "game_state/GameData.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Pictures.h"
#include "screens/game_over/Offers.h"
#include "toolkit/core/Layout.h"

using namespace engine;

namespace {
constexpr const char* kPicture = "gameover/postage/airpost_button_0.png";
constexpr const char* kArrows = "gameover/postage/airpost_button_fast_0.png";
constexpr Color3 kGrey{107, 107, 107};
} // namespace

void AirPostButton::prepare(Offer offer, const brv::SpriteLayout& layout) {
    brv::set(this, layout.toRecord(kPicture), layout.centre);
    BRVNodeButton::prepare();

    switch (offer) {
    case Offer::Order: showOrder(); break;
    case Offer::SpeedUpByVideo: showVideo(); break;
    case Offer::SpeedUpByGems: showSpeedUp(); break;
    case Offer::Claim: addText("CLAIM", 0.6f, getContentSize().centre()); break;
    }
}

void AirPostButton::animate() {
    // Offers without a price leave `_affordable` at its initial true, so they blink.
    if (!_affordable)
        return;
    blinkPicture(this, kPicture, "gameover/postage/airpost_button_1.png");
    for (Node* mark : _marks) {
        // The marks were made in this colour, and setting it again gives a repeated call the same
        // start.
        mark->setColor(colors::kDarkGreen);
        blinkColor(mark);
    }
    // Only the offer to speed up for gems has arrows.
    if (_arrows)
        blinkPicture(_arrows, kArrows, "gameover/postage/airpost_button_fast_1.png");
}

void AirPostButton::showOrder() {
    const Size size = getContentSize();
    // Has to come before `addText`, which picks green or grey by it.
    _affordable = GameData::general.gems >= kParcelPrice;
    Sprite* gem = brv::addSprite(this, "gameover/postage/airpost_button_gem.png", {.height = 0.6f * size.height});
    // The gem and the texts are made without a place, as this call lines them up around the
    // centre.
    brv::centerObjectsOnPositionX(size.centre(), 0.08f * size.height,
                                  {gem, addText("X", 0.3f), addText(std::to_string(kParcelPrice), 0.6f)});
}

void AirPostButton::showVideo() {
    const Size size = getContentSize();
    // The video icon is tinted like the text and blinks with it, whereas the gems of the other
    // offers keep their own colours and stay out of `_marks`.
    _marks.push_back(
        brv::addSprite(this, pictures::kVideoIcon,
                       {.at = size.at(0.2f, 0.5f), .height = 0.475f * size.height, .color = colors::kDarkGreen}));
    addText("GET NOW", 0.4f, size.at(0.6f, 0.5f));
}

void AirPostButton::showSpeedUp() {
    const Size size = getContentSize();
    // Settled first, since both the texts and the choice of arrows depend on it.
    _affordable = GameData::general.gems >= kSpeedUpPrice;
    Sprite* gem = brv::addSprite(this, pictures::kGem, {.height = 0.55f * size.height});
    brv::centerObjectsOnPositionX(size.at(0.35f, 0.5f), 0.01f * size.width,
                                  {gem, addText("x", 0.33f), addText(std::to_string(kSpeedUpPrice), 0.55f)});
    _arrows = brv::addSprite(this, _affordable ? kArrows : "gameover/postage/airpost_button_fast_2.png",
                             {.at = size.at(0.75f, 0.5f), .height = 0.475f * size.height});
}

Label* AirPostButton::addText(const std::string& text, float size, Vec2 at) {
    // On a button 100 high, a `size` of 0.6 gives a font size of 60.
    Label* label = addLabel(this, text,
                            {.at = at,
                             .anchor = kCapitalsAnchor,
                             .size = size * getContentSize().height,
                             .color = _affordable ? colors::kDarkGreen : kGrey});
    _marks.push_back(label);
    return label;
}
