/*
 * Unlocks a skin part, then shows the parcel that reveals it and hands over to the base class with
 * `awaitBox`. The play button puts the part on and saves before the owner's callback runs.
 */
#include "screens/rewards/LayerUIFullScreenNewItem.h"

#include "game_state/ADManager.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Skins.h"
#include "screens/rewards/Prizes.h"

using namespace engine;

void LayerUIFullScreenNewItem::prepare() {
    _back_enabled = false;
    prepareFrame();
    unlockPrize();
    addParcel();
    playSound("sfx_airpost_appear");
    awaitBox();
}

void LayerUIFullScreenNewItem::buttonPressPlay() {
    ADManager::getInstance().showInterstitial(placements::kAirpostPlayButton);
    playClick();
    skins::wear(_part, _name);
    GameData::save();
    _on_play();
}

void LayerUIFullScreenNewItem::addParcel() {
    const Size area = content_node->getContentSize();
    _box = addPrizeSkeleton(content_node, "Baloon_crate", /*binary=*/false, 0.52f * area.height);
    _box->setPosition(area.centre());
    _box->setAnimation(0, "01_start", /*loop=*/false);
    // Queued rather than set, so it follows the start animation instead of cutting it off.
    _box->addAnimation(0, "02_idle", /*loop=*/true);
}
