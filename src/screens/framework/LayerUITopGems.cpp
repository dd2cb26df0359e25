/*
 * Keeps the gem counter in step with the player's booked gems. A win is booked and saved at once
 * but counted as in flight, and the label shows the booked total less that flight, so it climbs as
 * the flying gems land. Spending clears the flight and shows the booked total straight away.
 * `prepare` has to run first, as the updates use the icon and the label that it makes.
 */
#include "screens/framework/LayerUITopGems.h"

#include "game_state/GameData.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Backdrops.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Pictures.h"
#include "screens/framework/Rewards.h"
#include "screens/framework/Sparkles.h"
#include "screens/framework/TopEdge.h"
#include "toolkit/core/FlyingObjects.h"
#include "toolkit/core/NodeActions.h"

using namespace engine;

namespace {

constexpr int kPieceZ = 10;
constexpr int kMostFlyingGems = 200;
constexpr float kCountSoundGapSeconds = 0.1f;
constexpr float kPopSeconds = 0.05f;
// On a narrow screen a long total shrinks to keep clear of the title. Both are shares of the screen's height.
constexpr float kTitleReach = 0.115f;
constexpr float kLeastRoom = 0.045f;

// Fitting first brings the icon back to its resting size, so a pop that begins during an earlier
// one does not take the swollen scale for the size to return to.
void pop(Node* icon, float height) {
    fitHeight(icon, height);
    const float rest = icon->getScale();
    icon->runAction(sequence(
        {scaleTo(kPopSeconds, 1.2f * rest).eased(ease::sineIn), scaleTo(kPopSeconds, rest).eased(ease::sineOut)}));
}

} // namespace

void LayerUITopGems::prepare() {
    prepareSeeThrough(this);
    // The whole layer moves down by the notch, so the places worked out inside it need not allow
    // for one.
    setPositionY(getPosition().y - notchHeight());
    addGem();
    addTotal();
}

void LayerUITopGems::updateGems(int delta, const Vec2& from) {
    const int before = GameData::general.gems;
    bookGems(delta);

    if (delta < 1) {
        _gems_in_flight = 0;
        return showTotal();
    }
    // Counts what was really booked, which is less than `delta` when the total hits its upper
    // limit. With 100 gems and 30 won, the label stays at 100 with 30 in flight; once a share of
    // 10 lands, it shows 130 - 20 = 110.
    _gems_in_flight += GameData::general.gems - before;
    brv::flyObjectsFromTo(this, pictures::kGem, /*zOrder=*/0, kCornerIconHeight * getContentSize().height, kWhite, from,
                          worldPositionOf(_gem), delta, kMostFlyingGems, /*rotate=*/true, /*fade=*/false,
                          /*shrink=*/false, /*onLaunch=*/nullptr, [this](int share) { land(share); });
}

void LayerUITopGems::buttonPressGem() {
    playClick();
    _delegate->onUIShowShop();
}

void LayerUITopGems::addGem() {
    brv::SpriteLayout corner = topLeftCorner();
    // Mirrors the left corner's place: on a layer 1000 wide, an x of 40 becomes 960, and the
    // anchor moves to the icon's right edge.
    corner.at.x = getContentSize().width - corner.at.x;
    corner.anchor.x = 1;
    corner.z = kPieceZ;
    _gem = brv::addButton(this, pictures::kGem, corner, [this] { buttonPressGem(); });
    _gem->setTouchScale(kCornerTouchScale);
    _group.add(_gem);

    const Size icon = _gem->getContentSize();
    sparkle(_gem,
            {.from = icon.at(0.1f, 0.1f), .to = icon.at(0.9f, 0.9f), .size = 0.5f * icon.height, .shrink = false});
}

void LayerUITopGems::addTotal() {
    const float height = getContentSize().height;
    const Rect icon = _gem->getBoundingBox();
    _gems_label = addLabel(this, "0",
                           {.at = {icon.minX() - kCornerTextGap * height, icon.midY()},
                            .anchor = {1, kCapitalsAnchor.y},
                            .size = kCornerTextSize * height,
                            .z = kPieceZ,
                            .outlined = true});
    _group.add(_gems_label);
}

void LayerUITopGems::land(int share) {
    // Gems that land within the gap after a sound are counted silently.
    if (_sound_ready) {
        _sound_ready = false;
        brv::runDelayedCallback(this, kCountSoundGapSeconds, [this] { _sound_ready = true; });
        playSound("sfx_gem_count");
    }
    // Gems still flying when a purchase cleared the count land afterwards, and must not push it
    // below zero.
    _gems_in_flight = std::max<std::int64_t>(_gems_in_flight - share, 0);
    showTotal();
}

void LayerUITopGems::showTotal() {
    pop(_gem, kCornerIconHeight * getContentSize().height);
    _gems_label->setString(std::to_string(GameData::general.gems - _gems_in_flight));
    fitTotal();
}

void LayerUITopGems::fitTotal() {
    const Size screen = getContentSize();
    // The label is anchored at its right end, so the room runs from there left to the title. On a
    // screen 1000 by 2000 with the label at 900, that is 900 - (500 + 230) = 170, and never less
    // than 90. The label's own width caps it, so a short total is not stretched.
    const float room = _gems_label->getPosition().x - (screen.width / 2 + kTitleReach * screen.height);
    fitWidth(_gems_label, std::min(_gems_label->getContentSize().width, std::max(room, kLeastRoom * screen.height)));
}
