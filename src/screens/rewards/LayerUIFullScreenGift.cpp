/*
 * Plays the daily chest: it appears, asks for taps after half a second and opens on the third. The
 * gems are paid by the animation's `coins` event and not by the tap, and that event also starts
 * the timers for the reward and the buttons. The amount is drawn once in prepare, so the same
 * number is paid, tracked and shown. `_animation_set` prefixes the animation names, so it has to
 * be set before the chest is added.
 */
#include "screens/rewards/LayerUIFullScreenGift.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game_state/ADManager.h"
#include "game_state/GameData.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Pictures.h"
#include "screens/rewards/Prizes.h"
#include "toolkit/core/BRVTimeTracker.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/Layout.h"
#include "toolkit/core/NodeActions.h"

#include <array>

using namespace engine;

namespace {

constexpr int kFewestGems = 100;
constexpr int kMostGems = 150;
constexpr int kTapsToOpen = 3;
constexpr int kFrontZ = 100;

/// In the order in which they play; each blends into the next.
constexpr std::array kAnimations{"start", "idle", "tap_1", "idle_1", "tap_2", "idle_2", "tap_3"};
constexpr float kMixSeconds = 0.1f;

/// Three of the themes have a chest of another make.
const char* animationSetFor(int theme) {
    // Themes 0, 2 and 9 play names such as 1_tap_1, the others plain tap_1.
    return theme == 0 || theme == 2 || theme == 9 ? "1_" : "";
}

} // namespace

void LayerUIFullScreenGift::prepare(bool firstChest) {
    _back_enabled = false;
    LayerUIFullScreen::prepare();

    const int theme = GameData::getCurrentMountain().skin;
    _animation_set = animationSetFor(theme);
    _reward = random::integer(kFewestGems, kMostGems);
    _first_chest = firstChest;

    // Themes count from 0 and the pictures from 1, so theme 0 shows bg1.png.
    brv::addBackgroundH(this, format("ui/gift/bg%d.png", theme + 1));
    addChest();
    playSound("sfx_chest_appear");
    brv::runDelayedCallback(this, 0.5f, [this] { askForTaps(); });
}

void LayerUIFullScreenGift::buttonPressTap() {
    // The count stops at 3, so further taps can neither restart the opening animation nor ask for
    // a tap_4.
    if (_taps == kTapsToOpen)
        return;
    const bool opens = ++_taps == kTapsToOpen;
    playSound(opens ? "sfx_chest_open" : "sfx_chest_hit");
    vibrate(opens ? Jolt::Heavy : Jolt::Light);

    _chest->setAnimation(0, _animation_set + format("tap_%d", _taps), /*loop=*/false);
    if (!opens)
        return _chest->addAnimation(0, _animation_set + format("idle_%d", _taps), /*loop=*/true);

    // The tap handler is connected in askForTaps, the same call that creates both prompts, so
    // neither pointer is null by the time a tap arrives.
    for (Node* prompt : {_title_box, _tap_hint}) {
        // Quick taps can open the chest while the prompt is still growing.
        prompt->stopAllActions();
        prompt->runAction(scaleTo(0.2f, 0).eased(ease::sineIn));
    }
}

void LayerUIFullScreenGift::buttonPressVideo() {
    Orvix::trackEvent("daily_chest_double_click");
    playClick();
    // Nothing is paid here: the doubling is left to `_on_double`, which is handed to the video
    // call.
    showRewardedVideo(this, placements::kSecondDailyChest, [this] { _on_double(); });
}

// Makes both the chest and its front, so that the two share one size and position and line up;
// they differ only in z.
SkeletonNode* LayerUIFullScreenGift::addChestSkeleton(int z) {
    const Size area = content_node->getContentSize();
    SkeletonNode* skeleton = addPrizeSkeleton(content_node, "free_gift", /*binary=*/false, 0.35f * area.height, z);
    skeleton->setPosition(area.at(0.5f, 0.35f));
    return skeleton;
}

void LayerUIFullScreenGift::addChest() {
    _chest = addChestSkeleton(0);
    // Sets a blend for each pair of neighbours, from start and idle up to idle_2 and tap_3. The
    // index begins at 1 because each step looks back at the name before it.
    for (std::size_t i = 1; i < kAnimations.size(); ++i)
        _chest->setMix(_animation_set + kAnimations[i - 1], _animation_set + kAnimations[i], kMixSeconds);
    _chest->setEventListener([this](const std::string& event) {
        if (event == "coins")
            animationEventCoins();
    });
    _chest->setAnimation(0, _animation_set + "start", /*loop=*/false);
    _chest->addAnimation(0, _animation_set + "idle", /*loop=*/true);
    // Or the first frame would show the set-up pose.
    _chest->update(0);

    // Lies over the chest and stays hidden until the coins event.
    _chest_front = addChestSkeleton(kFrontZ);
    _chest_front->setVisible(false);
}

void LayerUIFullScreenGift::askForTaps() {
    // Connected only now, so taps during the chest's first half second do nothing.
    background_button->setOnButtonReleased([this](auto*) { buttonPressTap(); });

    _title_box = addPrizeTitle(content_node, "TREASURE CHEST",
                               {.picture = "ui/gift/container.png", .textSize = 0.5f, .textColor = colors::kDarkRed});
    const float screenHeight = getContentSize().height;
    _tap_hint = brv::addSprite(
        content_node, "ui/gift/tap_to_break.png",
        {.at = {content_node->getContentSize().centre().x, 0.2f * screenHeight}, .height = 0.06f * screenHeight});
    popIn(_tap_hint, 0.45f);
}

// The count and the time stamp are written before `_on_gain_gems` runs, so a callback that reads
// or saves GameData finds this chest already taken. The callback gets the amount and a point in
// world space, a little above the chest's position.
void LayerUIFullScreenGift::animationEventCoins() {
    ++GameData::general.free_gifts_taken;
    GameData::general.free_gift_stamp = static_cast<int>(brv::BRVTimeTracker::getInstance().getCurrentTime());
    _on_gain_gems(_reward, worldPositionOf(_chest_front) + getContentSize().at(0, 0.22f));
    Orvix::trackEvent("daily_chest_completed", _reward);

    _chest_front->setAnimation(0, _animation_set + "tap_front", /*loop=*/false);
    // Poses the front before it is made visible, so that its set-up pose does not flash up.
    _chest_front->update(0);
    _chest_front->setVisible(true);
    brv::runDelayedCallback(this, 0.3f, [this] { showReward(); });
    // The reward starts at 0.3 seconds and takes 0.4 to grow, so it has stood in full for 0.8
    // seconds when the buttons come.
    brv::runDelayedCallback(this, 1.5f, [this] { showButtons(); });
}

void LayerUIFullScreenGift::showReward() {
    constexpr float kSeconds = 0.4f;
    const Size area = content_node->getContentSize();
    const GemsWonLook look{.at = area.at(0.5f, 0.55f),
                           .fontSize = 0.05f * area.height,
                           .gemHeight = 0.05f * getContentSize().height,
                           .fadeSeconds = kSeconds};
    for (Node* node : addGemsWon(content_node, _reward, look)) {
        // The order matters: the action takes the node's full scale as its target before the next
        // line shrinks it. A node at scale 2 starts at 1.2 and grows back to 2; with the lines
        // swapped it would stay at 1.2.
        node->runAction(scaleTo(kSeconds, node->getScale()).eased(elasticArrival()));
        node->setScale(0.6f * node->getScale());
    }
}

void LayerUIFullScreenGift::showButtons() {
    // Asked for before the play button exists. Pressing that button asks again under another
    // placement and then goes back.
    ADManager::getInstance().showInterstitial(placements::kDailyChestOpen);

    const Size area = content_node->getContentSize();
    _play_button = brv::addButton(content_node, pictures::kPlayButton,
                                  {.at = area.at(0.5f, 0.2f), .height = 0.12f * area.height}, [this] {
                                      ADManager::getInstance().showInterstitial(placements::kDailyChestPlayButton);
                                      buttonPressBack();
                                  });
    // Availability is checked once, at this moment; a video that becomes ready later does not
    // bring the button in.
    if (_first_chest && isVideoAvailable(placements::kSecondDailyChest))
        addVideoButton();
    // Comes after the video button, whose height and place are taken from the play button's
    // bounding box at full size.
    growIn(_play_button, 0.2f, elasticArrival());
}

void LayerUIFullScreenGift::addVideoButton() {
    constexpr const char* kPicture = "ui/gift/reward1.png";
    const Rect play = _play_button->getBoundingBox();
    auto* video = brv::addButton(content_node, kPicture, {.height = play.size.height}, [this] { buttonPressVideo(); });
    blinkPicture(video, kPicture, "ui/gift/reward2.png");
    // Spreads the pair around the point where the play button stood alone, which is why the video
    // button was added without a position.
    brv::centerObjectsOnPositionX(play.centre(), 0.02f * content_node->getContentSize().height, {video, _play_button});
    springIn(video);
}
