// Where the game-over screen puts its six panels, and what it does when one reports.

#include "engine/core/Random.h"
#include "game_state/Placements.h"
#include "gameplay/objects/Style.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Feedback.h"
#include "screens/game_over/GameOverStyle.h"
#include "screens/game_over/LayerUIFullScreenGameOver.h"
#include "screens/game_over/ObjectUIFullScreenGameOverAds.h"
#include "screens/game_over/ObjectUIFullScreenGameOverDungeon.h"
#include "screens/game_over/ObjectUIFullScreenGameOverFollow.h"
#include "screens/game_over/ObjectUIFullScreenGameOverGift.h"
#include "screens/game_over/ObjectUIFullScreenGameOverPostage.h"
#include "screens/game_over/ObjectUIFullScreenGameOverQuests.h"
#include "screens/game_over/Offers.h"
#include "screens/game_over/SocialNetworks.h"
#include "toolkit/core/NodeActions.h"

#include <utility>

using namespace engine;

namespace {
/// Seconds from opening the makers' page to the reward.
constexpr float kFollowRewardDelay = 0.5f;
} // namespace

float LayerUIFullScreenGameOver::panelWidth() const {
    return kPanelWidth * content_node->getContentSize().width;
}

// Builds a panel, fits it to the shared width and puts it in its slot. prepare() has to come
// before the fit, since panels set their texture there and their size comes from it. The upper
// slot puts a panel's bottom edge at 52% of the height and the lower slot a panel's top edge at
// 48%, so two panels keep a gap of 4% however tall they are.
template <class Panel, class... Args>
void LayerUIFullScreenGameOver::addPanel(SlidingPanel<Panel>& holder, Slot slot, Args... prepareArguments) {
    auto* panel = content_node->add<Panel>();
    panel->prepare(prepareArguments...);
    fitWidth(panel, panelWidth());
    panel->setAnchorPoint({0.5f, slot.anchorY});
    panel->setPosition(content_node->getContentSize().at(0.5f, slot.y));
    holder.hold(panel, this);
}

// An empty holder is a normal case: the panel was never built, was already forgotten, or there was
// no network left to follow. Only a panel on its way out is forgotten, so `forget` has no effect
// together with `show`.
template <class Panel>
void LayerUIFullScreenGameOver::slideOffer(SlidingPanel<Panel>& offer, bool show, bool forget) {
    if (!offer)
        return;
    slide(offer, show);
    if (forget && !show)
        offer.forget();
}

// Leaves panels that are not built yet to the queue, so showing everything does not bring in parts
// that were never chosen. The buttons are not tested, so this call builds them if they are
// missing.
void LayerUIFullScreenGameOver::showBuiltParts(bool show) {
    if (_postage)
        showPostage(show);
    if (_dungeon)
        showDungeon(show);
    if (_gift)
        showGift(show, /*forget=*/false);
    if (_quests)
        showQuests(show);
    if (_ads)
        showAds(show, /*forget=*/false);
    if (_follow)
        showFollow(show, /*forget=*/false);
    showButtons(show);
}

void LayerUIFullScreenGameOver::showPostage(bool show) {
    // Once the last item is delivered there is nothing left to order.
    const bool inStock = GameData::areMoreSkinsAvailable(/*withDungeon=*/false);
    if (!_postage && inStock)
        addPostage();
    // When the stock is empty, even a call to show the panel slides it out.
    if (_postage)
        slide(_postage, show && inStock);
}

void LayerUIFullScreenGameOver::addPostage() {
    addPanel(_postage, kUpperSlot);
    _postage->setOnGainGems([this](int gems, const Vec2& from) { _on_gain_gems(gems, from); });
    _postage->setOnNoMoney([this] { _on_no_money(); });
    _postage->setOnNewItem([this] {
        _on_show_new_item();
        resetPostage();
    });
}

void LayerUIFullScreenGameOver::resetPostage() {
    if (_postage)
        _postage->prepare();
}

void LayerUIFullScreenGameOver::preservePostageSkip() {
    if (_postage)
        _postage->preserveSkipState();
}

void LayerUIFullScreenGameOver::showDungeon(bool show) {
    if (!_dungeon)
        addDungeon();
    slide(_dungeon, show);
}

void LayerUIFullScreenGameOver::addDungeon() {
    addPanel(_dungeon, kUpperSlot);
    _dungeon->setOnPlay([this] { _on_show_dungeon(); });
    // The panel has already saved the cave as closed when it reports, so all that is left is to
    // slide it out.
    _dungeon->setOnTimeUp([this] { showDungeon(false); });
}

void LayerUIFullScreenGameOver::resetDungeon() {
    if (_dungeon)
        _dungeon->prepare();
}

void LayerUIFullScreenGameOver::showQuests(bool show) {
    if (!_quests)
        addQuests();
    // The next part waits for the count-up, not for the slide.
    _quests.setShown(show);
}

void LayerUIFullScreenGameOver::addQuests() {
    addPanel(_quests, _quests_on_top ? kUpperSlot : kLowerSlot, panelWidth(), _quest_progress_start);
    // Continues the queue in place of slide(), which showQuests() does not use. Without it the
    // parts behind the quests would not come in.
    _quests->setOnComplete([this] { animate(); });
    _quests->setOnOpenQuests([this] { _on_show_quests(); });
    _quests->setOnButtonReleased([this](auto*) {
        playClick();
        _on_show_quests();
    });
}

// The stored start value belongs to the quest that was current when the run began, so a rebuild
// does not reuse it and passes zero.
void LayerUIFullScreenGameOver::resetQuests() {
    if (_quests)
        _quests->prepare(panelWidth(), /*progressStart=*/0);
}

void LayerUIFullScreenGameOver::showGift(bool show, bool forget) {
    if (!_gift && !forget)
        addGift();
    slideOffer(_gift, show, forget);
}

void LayerUIFullScreenGameOver::addGift() {
    addPanel(_gift, kLowerSlot, panelWidth());
    _gift->setOnButtonReleased([this](brv::BRVNodeButton* panel) {
        // Touch goes off first, so a second press while the panel slides out cannot open the gift
        // again.
        panel->setTouchEnabled(false);
        playClick();
        _on_show_gift();
        showGift(false, /*forget=*/true);
    });
}

void LayerUIFullScreenGameOver::showAds(bool show, bool forget) {
    if (!_ads && !forget)
        addAds();
    slideOffer(_ads, show, forget);
}

void LayerUIFullScreenGameOver::addAds() {
    addPanel(_ads, kLowerSlot, panelWidth());
    // The panel stays pressable after a press, because only a video that earns its reward reaches
    // payForVideo(); until then the player can try again.
    _ads->setOnButtonReleased([this](auto*) { offerVideo(); });
}

void LayerUIFullScreenGameOver::offerVideo() {
    playClick();
    Orvix::trackEvent("free_gems_click");
    showRewardedVideo(this, placements::kGameOverGems, [this] { payForVideo(); });
}

// The panel may be gone by the time the video pays out, and then nothing is paid. The gems start
// from the panel's position, so they are handed over before it is forgotten.
void LayerUIFullScreenGameOver::payForVideo() {
    if (!_ads)
        return;
    _ads->setTouchEnabled(false);
    // Has to come before the gems, because the owner may rebuild the air post in answer to them.
    preservePostageSkip();
    _on_gain_gems(kVideoReward, worldPositionOf(_ads.get()));
    showAds(false, /*forget=*/true);
}

void LayerUIFullScreenGameOver::showFollow(bool show, bool forget) {
    if (!_follow && !forget)
        addFollow();
    slideOffer(_follow, show, forget);
}

void LayerUIFullScreenGameOver::addFollow() {
    const std::vector<int> networks = unfollowedNetworks();
    if (networks.empty())
        return;
    addPanel(_follow, kMiddleSlot, random::pick(networks));
    _follow->setOnFollow([this](int network) {
        followNetwork(network);
        // A press on the panel as it leaves earns nothing more.
        _follow_reward_due = static_cast<bool>(_follow);
        // A restart within the delay has already paid and cleared the flag, so payForFollow() then
        // does nothing.
        brv::runDelayedCallback(this, kFollowRewardDelay, [this] {
            playSound("sfx_social_collect");
            payForFollow();
        });
    });
}

// Pays once for each follow, whether the delay or a restart gets here first: the exchange reads
// and clears the flag in one step, before the owner's callback runs. If the panel is missing, the
// test stops before the exchange and the flag stays set, which leaves the reward to onExit().
void LayerUIFullScreenGameOver::payForFollow() {
    if (!_follow || !std::exchange(_follow_reward_due, false))
        return;
    _on_gain_gems(kFollowReward, worldPositionOf(_follow.get()));
    showFollow(false, /*forget=*/true);
}

void LayerUIFullScreenGameOver::onExit() {
    // The program is ending between a follow and its reward, too late for the gems bar.
    if (std::exchange(_follow_reward_due, false))
        bookGems(kFollowReward);
}
