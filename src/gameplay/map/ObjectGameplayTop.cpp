/*
 * Shows the summit as a picture fitted to the given width, and in a cave builds a stage on top of
 * it with torches, a box, a tab over the box and turning beams. The stage comes first, since the
 * rest is sized or placed by it; the tab and the beams then follow the box's bounds. The tags let
 * other code find the pieces.
 */
#include "gameplay/map/ObjectGameplayTop.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "game_state/GameConfig.h"
#include "gameplay/map/MapRecords.h"
#include "gameplay/map/Torch.h"
#include "gameplay/objects/LoopingSkeletons.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace {

// Among the stage's children, where the clipped beams are at 0. The beams' own 10 counts only
// inside their clipping node.
constexpr int kBoxZ = 20;

/// They are clipped to the stage, so that they do not shine through its floor.
void addBeams(Node* stage, const Rect& box) {
    auto* stencil = create<DrawNode>();
    stencil->drawSolidRect({{}, stage->getContentSize()}, withAlpha(kWhite));
    auto* clip = stage->add<ClippingNode>(0, stencil);
    clip->setTag(ObjectGameplayTop::kBeamsTag);

    Sprite* beams = brv::addSprite(
        clip, "objects/dungeons/beams.png",
        {.at = {box.midX(), box.midY() + 0.25f * box.size.height}, .height = box.size.width, .opacity = 204, .z = 10});
    // The same tag as the node around it: a search among the stage's children finds the clipping
    // node, and one among that node's children finds the beams.
    beams->setTag(ObjectGameplayTop::kBeamsTag);
    spin(beams, 8);
}

/// A cave has no sky, so the wall goes on round the stage for a climber who comes up from one side.
void addWallBehind(Node* summit, const Node* stage) {
    const Size lip = summit->getContentSize();
    auto* wall = summit->add<Sprite>(-1);
    // One lip's width to spare on either side and one stage's height above. For a lip of 400 by
    // 100 and a stage 300 high, the wall is 1200 by 700, while the stage ends at 400.
    wall->setTextureRect({{}, {3 * lip.width, lip.height + 2 * stage->getBoundingBox().size.height}});
    wall->setAnchorPoint({0.5f, 0});
    wall->setPosition(lip.at(0.5f, 0));
    wall->setColor(GameConfig::getColorForMountainBackground(/*inCave=*/true));
}

} // namespace

void ObjectGameplayTop::prepare(const std::string& texture, float width, int skin, bool cave) {
    setTexture(texture);
    fitWidth(this, width);
    if (cave)
        addCaveStage(skin);
}

void ObjectGameplayTop::addCaveStage(int skin) {
    Sprite* stage =
        brv::addSprite(this, themePicture(skin, true, "top2.png"),
                       {.at = getContentSize().at(0.5f, 1), .anchor = {0.5f, 0}, .width = getContentSize().width});
    stage->setTag(kStageTag);
    addWallBehind(this, stage);
    addTorches(stage, 0.15f, skin);

    const Size size = stage->getContentSize();
    Node* box = addLoopingSkeleton(stage, "dungeon_box", "02_idle", size.at(0.5f, 0), 0.2f * size.width, kBoxZ);
    box->setTag(kBoxTag);

    const Rect bounds = box->getBoundingBox();
    // In the stage's coordinates, like the bounds. A box 200 high whose top is at 200 has its tab
    // at 236.
    const Vec2 above{bounds.midX(), bounds.maxY() + 0.18f * bounds.size.height};
    addSpecialBoxTab(stage, above, 0.75f * bounds.size.width, kBoxZ)->setTag(kTabTag);
    addBeams(stage, bounds);
}
