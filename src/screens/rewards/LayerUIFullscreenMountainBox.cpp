/*
 * Raises a chest from below the screen and offers to open it for a video. Both buttons share the
 * `_used` flag, and the first press leads down one of two timed paths: the chest bursts and shows
 * its gems, or it drops out of sight. The delays within a path depend on one another, because the
 * outcome has to be reported before the screen removes itself.
 */
#include "screens/rewards/LayerUIFullscreenMountainBox.h"

#include "engine/core/Random.h"
#include "game_state/ConfigManager.h"
#include "game_state/Placements.h"
#include "game_state/RemoteKeys.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Backdrops.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Rewards.h"
#include "screens/rewards/Prizes.h"
#include "toolkit/core/NodeActions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

using namespace engine;

namespace {

constexpr std::array kChestColors{"blue", "red", "bordo"};
constexpr const char* kButtonPicture = "ui/buttons/button_mountain_chest.png";
constexpr Color3 kGold{251, 219, 115};
constexpr int kChestZ = 2;
constexpr int kOfferZ = 3;

/// Where the chest comes to rest, as a share of the content's height.
constexpr float kChestLevel = 0.475f;
constexpr float kFadeSeconds = 0.2f;
/// The offer stands alone for this long before it can be declined.
constexpr float kNoThanksDelay = 4.75f;

/// Gems, as the configuration that ships with the game has it, for settings that leave the reward out.
constexpr int kDefaultTopChestReward = 50;

/// Both parts come from the server, and whatever it says, a chest takes no gems away.
int drawReward() {
    const std::int64_t base = Orvix::getConfigInt(remote_keys::kTopChestReward, kDefaultTopChestReward);
    const std::int64_t reward = base + ConfigManager::getInstance().getRandomMountainGiftBonus();
    return static_cast<int>(std::clamp<std::int64_t>(reward, 0, std::numeric_limits<int>::max()));
}

} // namespace

void LayerUIFullscreenMountainBox::show() {
    prepareDimmed(this, 0.25f);
    // The colour has to be known before `addChest`, which builds the name of the idle animation
    // from it.
    selectChest();
    _reward = drawReward();

    addChest();
    addVideoButton();
    addNoThanks();
    playSound("sfx_mountainchest_enter");
}

Vec2 LayerUIFullscreenMountainBox::getGemPosition() const {
    // A quarter of the chest's height above its position. The chest exists from `show` on, so this
    // must not be called earlier.
    return convertToWorldSpace(_chest->getPosition() + _chest->getBoundingBox().size.at(0, 0.25f));
}

void LayerUIFullscreenMountainBox::buttonPressWatchAd() {
    if (std::exchange(_used, true))
        return;
    // The flag is already set here, so a press without a video ends the offer just as declining
    // does.
    if (!isVideoAvailable(placements::kReachTheTopChest))
        return adFailed();
    showRewardedVideo(
        this, placements::kReachTheTopChest, [this] { adComplete(); }, [this] { adFailed(); });
}

void LayerUIFullscreenMountainBox::buttonPressCancel() {
    if (!std::exchange(_used, true))
        adFailed();
}

void LayerUIFullscreenMountainBox::selectChest() {
    _chest_color = random::pick(kChestColors);
}

void LayerUIFullscreenMountainBox::addChest() {
    const Rect area = content_node->getBoundingBox();
    _chest = addPrizeSkeleton(this, "mountain_chest_explosion", /*binary=*/true, 0.5f * area.size.height, kChestZ);
    _chest->setAnimation(0, "idle_" + _chest_color, /*loop=*/true);

    _chest->setPosition(belowScreen());
    // The chest hangs on the screen itself, not on `content_node` like the buttons, so the
    // content's origin has to be added. With the delay it comes to rest after 1.7 s.
    const Vec2 rest = area.origin + area.size.at(0.5f, kChestLevel);
    _chest->runAction(sequence({delay(0.2f), moveTo(1.5f, rest).eased(ease::sineOut)}));
}

void LayerUIFullscreenMountainBox::addVideoButton() {
    const Size area = content_node->getContentSize();
    auto* button = brv::addButton(content_node, kButtonPicture,
                                  {.at = area.at(0.5f, 0.255f), .height = 0.085f * area.height, .z = kOfferZ},
                                  [this] { buttonPressWatchAd(); });
    fadeUp(button, 0.5f, /*delay=*/1.5f);
    blinkPicture(button, kButtonPicture, "ui/buttons/button_mountain_chest_flash.png");
    _video_button = button;
}

void LayerUIFullscreenMountainBox::addNoThanks() {
    const Size area = content_node->getContentSize();
    // Unseen: it gives the small text a touch area as large as the video button's.
    auto* decline = brv::addButton(content_node, kButtonPicture,
                                   {.at = area.at(0.5f, 0.15f), .height = 0.085f * area.height, .opacity = 0},
                                   [this] { buttonPressCancel(); });
    // Without this the unseen button could decline the offer before its text shows. Touch comes on
    // at 4.75 + 0.2 = 4.95 s, when the text has faded in.
    decline->setTouchEnabled(false);

    _no_thanks =
        addLabel(content_node, "NO THANKS", {.at = area.at(0.5f, 0.135f), .size = 0.05f * area.width, .z = kOfferZ});
    fadeUp(_no_thanks, kFadeSeconds, kNoThanksDelay);
    brv::runDelayedCallback(this, kNoThanksDelay + kFadeSeconds, [decline] { decline->setTouchEnabled(true); });
}

void LayerUIFullscreenMountainBox::adComplete() {
    playSound("sfx_mountainchest_open");
    withdrawOffer();
    playSound("sfx_chest_open");
    leaveIdle("explodion_", 0.15f);

    // The burst has a 0.15 s blend from idle. The loot appears just after it, and the gems are
    // reported a moment later, at 0.1675 s.
    brv::runDelayedCallback(this, 0.16f, [this] { showLootAndDissapear(); });
    brv::runDelayedCallback(this, 0.1675f, [this] { _send_gems(); });
    _chest->runAction(sequence({delay(1.225f), softFade(0.25f, 0)}));
}

void LayerUIFullscreenMountainBox::adFailed() {
    // Runs between the end of the drop and the removal: the chest is down at 1.4 s, the background
    // starts to fade at 1.6 s, the owner hears at 1.75 s and the screen goes at 1.9 s.
    brv::runDelayedCallback(this, 1.75f, [this] { _on_cancel(); });
    dropChest();
}

void LayerUIFullscreenMountainBox::dropChest() {
    playSound("sfx_mountainchest_leave");
    leaveIdle("pop_", 0.25f);
    withdrawOffer();

    // It may still be on its way up.
    _chest->stopAllActions();
    _chest->runAction(sequence({delay(0.2f), moveTo(1.2f, belowScreen()).eased(ease::quarticIn)}));
    brv::runDelayedCallback(this, 1.6f, [this] { hide(); });
    runAction(sequence({delay(1.9f), removeSelf()}));
}

void LayerUIFullscreenMountainBox::showLootAndDissapear() {
    const Size area = content_node->getContentSize();
    const auto loot = addGemsWon(content_node, _reward,
                                 {.at = area.at(0.5f, kChestLevel + 0.075f),
                                  .fontSize = 0.0625f * area.height,
                                  .gemHeight = 0.0575f * area.height,
                                  .color = kGold,
                                  .fadeSeconds = kFadeSeconds});

    // Takes `loot` by value, as it runs long after this method has returned.
    const auto fadeAway = [this, loot] {
        hide();
        for (Node* node : loot)
            node->runAction(softFade(kFadeSeconds, 0));
    };
    // The callback stands before `removeSelf` because it needs the screen's members. It comes 2.75
    // s after the loot appears.
    runAction(sequence(
        {delay(2.55f), call(fadeAway), delay(kFadeSeconds), call([this] { _on_ad_watched(); }), removeSelf()}));
}

void LayerUIFullscreenMountainBox::hide() {
    background_button->runAction(softFade(kFadeSeconds, 0));
}

void LayerUIFullscreenMountainBox::leaveIdle(const std::string& motion, float mixSeconds) {
    // The blend must be set before the animation starts, which takes its blend time from it. Both
    // names carry the chest's colour, such as "idle_red" to "pop_red".
    _chest->setMix("idle_" + _chest_color, motion + _chest_color, mixSeconds);
    _chest->setAnimation(0, motion + _chest_color, /*loop=*/false);
}

void LayerUIFullscreenMountainBox::withdrawOffer() {
    for (Node* node : {_video_button, _no_thanks}) {
        // A fade-in may still be pending: after an early press on the video button, NO THANKS
        // would otherwise turn up once the offer has gone.
        node->stopAllActions();
        node->runAction(softFade(kFadeSeconds, 0));
    }
}

Vec2 LayerUIFullscreenMountainBox::belowScreen() const {
    // In the screen's own space, centred, and half the content's height under the lower edge: -500
    // for a content 1000 high.
    return {getContentSize().centre().x, -0.5f * content_node->getContentSize().height};
}
