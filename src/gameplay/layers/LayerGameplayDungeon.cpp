/*
 * Runs a climb in a cave on top of the shared gameplay layer. As soon as the map is loaded it
 * shows the height and starts the run, without a menu. Grabbing the final rock counts and saves
 * the completion, but the reward screen opens only when the player reports that the flag is in.
 * The summit's box is then handed from the world to that screen. The screen's buttons lead out
 * through the dungeon delegate, while its gems go to the base delegate.
 */
#include "gameplay/layers/LayerGameplayDungeon.h"

#include "game_state/GameUtil.h"
#include "gameplay/map/ObjectGameplayTop.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "gameplay/objects/ObjectGameplayRock.h"
#include "publisher_kit/Orvix.h"
#include "screens/framework/Music.h"
#include "screens/rewards/LayerUIFullScreenNewItemDungeon.h"
#include "toolkit/core/ZOrder.h"
#include "toolkit/media/BRVNodeSpine.h"

using namespace engine;

namespace {

/// Gives the node a new parent while it keeps its place and size on screen, and its actions.
void handOver(Node* node, Node* newParent) {
    const Affine toNewParent = newParent->getNodeToWorld().inverse() * node->getParent()->getNodeToWorld();
    node->setPosition(toNewParent.apply(node->getPosition()));
    // Taking xAxis.x as the scale factor relies on neither parent being rotated against the other
    // and on equal scaling in both directions.
    node->setScale(node->getScale() * toNewParent.xAxis.x);
    newParent->addChild(node);
}

/// The node that the tags lead to, one generation each, or null where one is missing.
Node* descendant(Node* node, std::initializer_list<int> tags) {
    for (auto tag = tags.begin(); node && tag != tags.end(); ++tag)
        node = node->getChildByTag(*tag);
    return node;
}

/// Lifts the box off its stage and flies it into the middle of the screen.
void presentBox(brv::BRVNodeSpine* box, LayerUIFullScreenNewItemDungeon* screen) {
    const float scale = box->getScale();
    const Action lift = together({moveBy(0.4f, {0, box->getBoundingBox().size.height}), scaleTo(0.4f, 1.4f * scale)});
    const Action approach =
        together({moveTo(1.2f, screen->getContentSize().at(0.5f, 0.45f)), scaleTo(1.2f, 2.2f * scale)});
    // The hand-over must sit between the two moves: `lift` works in the stage's coordinates, while
    // the target of `approach` is a point of the screen.
    const auto enterScreen = [box, screen] {
        handOver(box, screen);
        screen->prepare();
    };
    box->runAction(sequence({lift.eased(ease::sineOut), call(enterScreen), approach.eased(elasticArrival()),
                             call([box, screen] { screen->prepareAnimation(box); })}));
}

} // namespace

void LayerGameplayDungeon::prepare() {
    // The map file has to be chosen before the base class prepares, because the map is read in
    // that step.
    setMapFile(MapFile::ofCave());
    LayerGameplayBase::prepare();
}

void LayerGameplayDungeon::onLoadComplete(bool onGround) {
    LayerGameplayBase::onLoadComplete(onGround);
    showMetersLeftLarge(getHeight());
    getBaseDelegate()->onGameplayStart(/*showMenu=*/false);
}

void LayerGameplayDungeon::onInput() {
    LayerGameplayBase::onInput();
    // The event goes out only with the tap that dismisses the large label. The count rises at
    // completion, so one is added here: the first cave is reported as 1.
    if (dismissMetersLeftLarge())
        Orvix::trackEvent("cave_started", GameData::dungeon.completed_count + 1, getMetersLeft());
}

void LayerGameplayDungeon::onGrab(ObjectGameplayRock* rock) {
    if (!rock->getRockFinal())
        return;
    getPlayer()->setOnFlagInsert([this] { showMountainTransitBegin(); });
    // Counted and saved at the grab, not after the ceremony, so leaving during the flag or the box
    // does not lose the completion.
    ++GameData::dungeon.completed_count;
    GameData::save();
    Orvix::trackEvent("cave_completed", GameData::dungeon.completed_count);
}

void LayerGameplayDungeon::event_level_fail() {
    Orvix::trackEvent("cave_failed", GameData::dungeon.completed_count, getMetersLeft());
}

void LayerGameplayDungeon::showMountainTransitBegin() {
    stopMusic();
    GameUtil::submitAnalytics("DUNGEON", "ENDED", "", 0);
    ObjectGameplayTop* summit = findSummit();
    if (!summit)
        return;

    auto* screen = add<LayerUIFullScreenNewItemDungeon>(brv::kTopmost);
    screen->prepareScreen();
    screen->setOnGainGems([this](int gems, Vec2 from) { getBaseDelegate()->onGameplayUpdateGems(gems, from); });
    screen->setOnPlay([this] { _dungeonDelegate->onGameplayGoMenu(/*showAd=*/true, /*clearDungeon=*/true); });
    screen->setOnCustomize([this] { _dungeonDelegate->onGameplayGoCustomize(); });

    // Each part that the summit lacks only skips its own part of the show.
    using Top = ObjectGameplayTop;
    if (Node* tab = descendant(summit, {Top::kStageTag, Top::kTabTag}))
        shrinkAway(tab);
    if (Node* beams = descendant(summit, {Top::kStageTag, Top::kBeamsTag, Top::kBeamsTag}))
        shrinkAway(beams);
    // The cast turns a missing box and a node of another kind alike into null, and both skip the
    // presentation.
    if (auto* box = dynamic_cast<brv::BRVNodeSpine*>(descendant(summit, {Top::kStageTag, Top::kBoxTag})))
        presentBox(box, screen);
}
