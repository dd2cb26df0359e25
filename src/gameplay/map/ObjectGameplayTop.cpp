#include "gameplay/map/ObjectGameplayTop.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "gameplay/map/MapRecords.h"
#include "gameplay/map/Torch.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/media/BRVNodeSpine.h"

using namespace engine;

namespace {

constexpr int kBoxZ = 20;

Node* addLoopingFigure(Node* stage, const std::string& name, const std::string& animation, float width, int tag) {
    auto* figure = stage->add<brv::BRVNodeSpine>(kBoxZ);
    figure->setTag(tag);
    figure->setSpineName(name);
    figure->getSpine()->setAnimation(0, animation, true);
    fitWidth(figure, width);
    return figure;
}

void addTab(Node* stage, const Rect& box) {
    Node* tab = addLoopingFigure(stage, "special_box_tab", "idle", 0.75f * box.size.width, ObjectGameplayTop::kTabTag);
    tab->setPosition(box.midX(), box.maxY() + 0.18f * box.size.height);

    const Size size = tab->getContentSize();
    addLabel(tab, "SPECIAL BOX!", {.at = size.at(0.5f, 0.46f), .size = 0.2f * size.height, .color = colors::kDarkRed});
}

/// They are clipped to the stage, so that they do not shine through its floor.
void addBeams(Node* stage, const Rect& box) {
    auto* stencil = create<DrawNode>();
    stencil->drawSolidRect({{}, stage->getContentSize()}, withAlpha(kWhite));
    auto* clip = stage->add<ClippingNode>(0, stencil);
    clip->setTag(ObjectGameplayTop::kBeamsTag);

    Sprite* beams = brv::addSprite(
        clip, "objects/dungeons/beams.png",
        {.at = {box.midX(), box.midY() + 0.25f * box.size.height}, .height = box.size.width, .opacity = 204, .z = 10});
    beams->setTag(ObjectGameplayTop::kBeamsTag);
    spin(beams, 8);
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
    addTorches(stage, 0.15f, skin);

    const Size size = stage->getContentSize();
    Node* box = addLoopingFigure(stage, "dungeon_box", "02_idle", 0.2f * size.width, kBoxTag);
    box->setPosition(size.at(0.5f, 0));
    addTab(stage, box->getBoundingBox());
    addBeams(stage, box->getBoundingBox());
}
