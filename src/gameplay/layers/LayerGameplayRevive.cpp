/*
 * Offers a fallen climber another try, free or for a video. show() puts up the button first and
 * brings in the title, timer and figure a moment later, when the button starts to accept touches.
 * `_pressed` keeps the countdown from closing the offer while a video plays, and `_decided` lets
 * only the first outcome through. Declining, a timeout and a failed video all end in hide(), which
 * reports at once. A granted revive plays the drink and the fade before it reports.
 */
#include "gameplay/layers/LayerGameplayRevive.h"

#include "game_state/ConfigManager.h"
#include "game_state/GameData.h"
#include "game_state/Placements.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Backdrops.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Rewards.h"
#include "toolkit/core/NodeActions.h"
#include "toolkit/core/ZOrder.h"
#include "toolkit/media/BRVSound.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;

namespace {

constexpr float kAppearSeconds = 0.25f;
constexpr float kVanishSeconds = 0.175f;
// Shared by the shrinking bar and the timeout, so the bar runs empty just as the offer closes.
constexpr float kCountdownSeconds = 8;
constexpr float kDrinkSeconds = 2;

constexpr int kContentZ = 100;
constexpr Color3 kTitleColor{255, 221, 96};
constexpr const char* kTickingSound = "sfx_revive_timer";

} // namespace

void LayerGameplayRevive::show(int number) {
    prepareDimmed(this, 0.2f);
    playSound("sfx_revive_appear");

    // Read once for the whole offer: the button's picture and the effect of pressing it must
    // agree, even if the saved flag changes meanwhile.
    _free = GameData::general.free_revive;
    // The first offer asks REVIVE?, and from number 2 on it says LAST CHANCE!
    brv::runDelayedCallback(this, kAppearSeconds, [this, number] { startCountdown(/*lastChance=*/number > 1); });
    addReviveButton();
}

void LayerGameplayRevive::addReviveButton() {
    const Size area = content_node->getContentSize();
    const std::string picture = _free ? "revive/button_free_" : "revive/button_video_";
    _reviveButton = brv::addButton(content_node, picture + "0.png",
                                   {.at = area.at(0.5f, 0.32f), .width = 0.5f * area.width, .z = kContentZ});
    _reviveButton->setOnButtonPressed([this](brv::BRVNodeButton* button) { buttonPressGetIt(button); });
    // Stays off until startCountdown(), which also creates the figure that adComplete() needs.
    _reviveButton->setTouchEnabled(false);
    fadeUp(_reviveButton, kAppearSeconds, kAppearSeconds);
    blinkPicture(_reviveButton, picture + "0.png", picture + "1.png");
}

void LayerGameplayRevive::startCountdown(bool lastChance) {
    _reviveButton->setTouchEnabled(true);
    // The configured delay counts from show(), and kAppearSeconds of it have already passed: a
    // delay of 3 seconds leaves 2.75 to wait.
    brv::runDelayedCallback(this, ConfigManager::getInstance().getNoThanksDelay() - kAppearSeconds,
                            [this] { allowDeclining(); });
    // A video may outlast the countdown. Once the button is pressed, the outcome is left to the
    // video's callbacks.
    brv::runDelayedCallback(this, kCountdownSeconds, [this] {
        if (!_pressed)
            hide();
    });

    const Size area = content_node->getContentSize();
    _title = addLabel(content_node, lastChance ? "LAST CHANCE!" : "REVIVE?",
                      {.at = area.at(0.5f, 0.8f), .size = 0.1f * area.width, .color = kTitleColor, .z = kContentZ});
    fadeUp(_title, kAppearSeconds);
    addCircle();
    addTimer();
    addFigure(lastChance ? "soda_blast" : "soda");
    playSound(kTickingSound);
}

void LayerGameplayRevive::addCircle() {
    const Size area = content_node->getContentSize();
    _circle = brv::addSprite(content_node, "revive/circle.png",
                             {.at = area.at(0.5f, 0.6f), .width = 0.5f * area.width, .z = kContentZ});
    fadeUp(_circle, kAppearSeconds);

    const Size circle = _circle->getContentSize();
    Sprite* beams =
        brv::addSprite(_circle, "revive/beams.png", {.at = circle.centre(), .width = 2 * circle.width, .z = -100});
    // The scale that gives the wanted width is read before it is cut to a quarter, so the beams
    // grow to exactly that width.
    const float fullScale = beams->getScale();
    beams->setScale(fullScale / 4);
    beams->runAction(scaleTo(0.5f, fullScale).eased(ease::sineOut));
    fadeUp(beams, 0.5f);
    spin(beams, 8);
}

void LayerGameplayRevive::addTimer() {
    const Size area = content_node->getContentSize();
    _timer = brv::addSprite(content_node, "revive/timer_base.png",
                            {.at = area.at(0.5f, 0.42f), .width = 0.18f * area.width, .z = brv::kTopmost});

    const Size base = _timer->getContentSize();
    // Anchored at the left edge, so the bar shrinks towards the left. It spans 0.36 to 0.96 of the
    // base's width.
    const brv::SpriteLayout bar{
        .at = base.at(0.36f, 0.5f), .anchor = {0, 0.5f}, .width = 0.6f * base.width, .height = 0.5f * base.height};
    brv::addSprite(_timer, "revive/timer_bot.png", bar);
    Sprite* timeLeft = brv::addSprite(_timer, "revive/timer_top.png", bar);
    // Only the width goes to zero. The height keeps the scale that the layout gave it.
    timeLeft->runAction(scaleTo(kCountdownSeconds, 0, timeLeft->getScaleY()));
    brv::runRecursiveCallback(_timer, [](Node* piece) { fadeUp(piece, kAppearSeconds); });
}

void LayerGameplayRevive::addFigure(const std::string& name) {
    const Size area = content_node->getContentSize();
    _figure = brv::BRVSpineCache::getInstance().getSkeletonAnimation(name, /*binary=*/false);
    content_node->addChild(_figure, kContentZ);
    _figure->update(0);
    _figure->setPosition(area.at(0.5f, 0.56f));
    fitHeight(_figure, 0.2f * area.height);
    _figure->setAnimation(0, "idle", true);
}

void LayerGameplayRevive::allowDeclining() {
    // The background gets its handler only now, so a stray tap right after the fall does not
    // decline the offer.
    background_button->setOnButtonReleased([this](brv::BRVNodeButton* button) { buttonPressNo(button); });
    if (_pressed)
        return;
    const Size area = content_node->getContentSize();
    _declineLabel =
        addLabel(content_node, "NO THANKS", {.at = area.at(0.5f, 0.1f), .size = 0.05f * area.width, .z = kContentZ});
    fadeUp(_declineLabel, 0.5f);
    _declineLabel->runAction(moveTo(0.5f, area.at(0.5f, 0.2f)).eased(ease::backOut));
}

void LayerGameplayRevive::buttonPressGetIt(brv::BRVNodeButton* /*button*/) {
    // Tests and sets in one step, so a second press cannot start a second video.
    if (std::exchange(_pressed, true))
        return;
    playClick();

    // With no video to show, the revive is granted anyway instead of being refused.
    if (_free || !isVideoAvailable(placements::kRevive))
        return adComplete();
    showRewardedVideo(
        this, placements::kRevive, [this] { adComplete(); }, [this] { adFailed(); });
}

void LayerGameplayRevive::buttonPressNo(brv::BRVNodeButton* /*button*/) {
    playClick();
    hide();
}

void LayerGameplayRevive::hide() {
    brv::BRVSound::getInstance().stopSFX(kTickingSound);
    // After a granted revive this returns early, so a late hide() cannot report a cancel as well.
    if (std::exchange(_decided, true))
        return;
    // Reported before the removal, which may destroy this layer together with its callbacks.
    on_cancel();
    removeFromParent();
}

void LayerGameplayRevive::adComplete() {
    // Without a figure the countdown has not begun and there is nothing to play, so the call is
    // ignored and the offer stays open.
    if (!_figure || std::exchange(_decided, true))
        return;
    // Blocks touches through the drink and the fade. finishRevive() has to lift the block again.
    brv::setTouchBlocker(true);
    // The free revive is used up only when it is granted, so declining the offer keeps it.
    if (_free)
        GameData::general.free_revive = false;

    brv::BRVSound::getInstance().stopSFX(kTickingSound);
    playSound("sfx_revive_drink_seq");
    _figure->setAnimation(0, "idle2", false);

    for (Label* label : {_title, _declineLabel}) {
        // The decline label is still null when the player accepts before it appears. Running
        // actions are stopped first, so that a fade-in does not work against the fade-out.
        if (label) {
            label->stopAllActions();
            label->runAction(softFade(kAppearSeconds, 0));
        }
    }
    brv::runRecursiveCallback(_timer, [](Node* piece) {
        piece->stopAllActions();
        piece->runAction(softFade(kVanishSeconds, 0));
    });
    _reviveButton->removeFromParent();
    brv::runDelayedCallback(this, kDrinkSeconds, [this] { finishRevive(); });
}

void LayerGameplayRevive::finishRevive() {
    brv::runRecursiveAction(_circle, softFade(kVanishSeconds, 0));
    background_button->runAction(fadeOut(kVanishSeconds));
    // Slightly longer than the fade of 0.175 seconds, so the layer is no longer visible when it
    // goes. The block is lifted before the callback, so the resumed run can take taps.
    brv::runDelayedCallback(this, 0.2f, [this] {
        brv::setTouchBlocker(false);
        on_revive();
        removeFromParent();
    });
}
