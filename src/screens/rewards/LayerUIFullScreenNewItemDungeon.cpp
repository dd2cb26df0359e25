/*
 * Settles the prize before the box is opened: a skin part while one is still locked, otherwise a
 * random number of gems, held in `_gems` until the title announces it. The play button then wears
 * the part, unless the customize screen was visited first.
 */
#include "screens/rewards/LayerUIFullScreenNewItemDungeon.h"

#include "engine/core/Random.h"
#include "gameplay/objects/LoopingSkeletons.h"
#include "screens/framework/Feedback.h"
#include "screens/framework/Skins.h"

using namespace engine;

namespace {
constexpr int kFewestGems = 90;
constexpr int kMostGems = 120;
constexpr int kTabZ = 10;
} // namespace

void LayerUIFullScreenNewItemDungeon::prepareScreen() {
    _dim = false;
    prepareFrame();
}

void LayerUIFullScreenNewItemDungeon::prepare() {
    _back_enabled = false;
    setDimmed(true);
    if (GameData::getSkinDungeonLockedCount() > 0)
        unlockPrize();
    else
        _gems = random::integer(kFewestGems, kMostGems);
    awaitBox();
}

void LayerUIFullScreenNewItemDungeon::buttonPressPlay() {
    playClick();
    if (_equip_on_play)
        skins::wear(_part, _name);
    _on_play();
}

void LayerUIFullScreenNewItemDungeon::buttonPressCustomize() {
    // Cleared before leaving, so that a later press on play does not overwrite what was chosen
    // there.
    _equip_on_play = false;
    BoxBreakingScreen::buttonPressCustomize();
}

void LayerUIFullScreenNewItemDungeon::askForTaps() {
    const Size size = getContentSize();
    _prompts.push_back(addSpecialBoxTab(this, size.at(0.5f, 0.8f), 0.5f * size.width, kTabZ));
    BoxBreakingScreen::askForTaps();
}

void LayerUIFullScreenNewItemDungeon::onPrizeAnnounced(Vec2 title) {
    if (_gems > 0)
        _on_gain_gems(_gems, title);
}
