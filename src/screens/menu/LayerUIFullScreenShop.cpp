/*
 * Shows a single swaying tile that offers a rewarded video. If a video is available, pressing the
 * tile starts it, and the reward callback hands the gems and the tile's position to the owner's
 * function, which must be set by then.
 */
#include "screens/menu/LayerUIFullScreenShop.h"

#include "engine/core/Random.h"
#include "game_state/Placements.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "publisher_kit/Orvix.h"
#include "toolkit/core/Decorations.h"

using namespace engine;

namespace {

constexpr int kGemsPerVideo = 30;

// Starts at one end of the swing, so that the loop closes without a jump: with -4 the node is set
// to -4, turns to 4 and comes back to -4. Time, reach and first side are random.
void sway(Node* node) {
    const float seconds = random::real(1, 2);
    const auto reach = static_cast<float>(random::integer(2, 6));
    const float degrees = random::integer(0, 1) == 1 ? reach : -reach;
    node->setRotation(degrees);
    node->runAction(forever(sequence(
        {rotateTo(seconds, -degrees).eased(ease::sineInOut), rotateTo(seconds, degrees).eased(ease::sineInOut)})));
}

} // namespace

void LayerUIFullScreenShop::prepare() {
    LayerUIFullScreen::prepare();
    showTitle("SHOP");
    brv::addBackground(this, "ui/background_shop.png");
    addTile();
}

void LayerUIFullScreenShop::buttonPressVideo(brv::BRVNodeButton* tile) {
    Orvix::trackEvent("free_gems_store_click");
    playSound("sfx_gem_buy");
    // The tile's position is read when the reward arrives, not when the tile is pressed, as it
    // keeps swaying meanwhile.
    showRewardedVideo(this, placements::kShopGems,
                      [this, tile] { _on_gain_gems(kGemsPerVideo, worldPositionOf(tile)); });
}

void LayerUIFullScreenShop::addTile() {
    const Size content = content_node->getContentSize();
    // Asked once, as the tile is built. Picture and touch both follow from this answer, so they
    // cannot disagree.
    const bool available = isVideoAvailable(placements::kShopGems);
    // Anchored just above its top edge, so that it swings from the nail.
    auto* tile = brv::addButton(
        content_node, available ? "ui/shop/shop_button_tile_3.png" : "ui/shop/shop_button_tile_3_disabled.png",
        {.at = content.at(0.7f, 0.57f), .anchor = {0.5f, 1.05f}, .width = 0.35f * content.width});
    tile->setTouchEnabled(available);
    tile->setOnButtonReleased([this](brv::BRVNodeButton* pressed) { buttonPressVideo(pressed); });

    const Size size = tile->getContentSize();
    brv::addSprite(tile, "ui/shop/shop_button_nail.png",
                   {.at = size.at(0.5f, 1), .anchor = {0.5f, 0.25f}, .width = 0.12f * size.width, .z = -10});
    sway(tile);
    springIn(tile, 0.12f);
}
