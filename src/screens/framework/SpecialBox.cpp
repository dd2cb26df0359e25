#include "screens/framework/SpecialBox.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace {
constexpr int kBeamsZ = 10;
constexpr int kBoxZ = 20;
} // namespace

SpecialBox addSpecialBox(Node* parent, Vec2 at, float width, float tabLift) {
    auto* box = addLoopingSkeleton(parent, "dungeon_box", "02_idle", at, width, kBoxZ);
    const Size size = box->getBoundingBox().size;
    auto* tab = addSpecialBoxTab(parent, at + size.at(0, 0.5f + tabLift), 0.75f * width, kBoxZ);
    Sprite* beams = brv::addSprite(parent, "ui/dungeons/cave_beams.png",
                                   {.at = at + size.at(0, 0.25f), .width = width, .opacity = 204, .z = kBeamsZ});
    spin(beams, 8);
    return {box, tab, beams};
}

brv::BRVNodeSpine* addSpecialBoxTab(Node* parent, Vec2 at, float width, int z) {
    auto* tab = addLoopingSkeleton(parent, "special_box_tab", "idle", at, width, z);
    const Size size = tab->getContentSize();
    addLabel(tab, "SPECIAL BOX!", {.at = size.at(0.5f, 0.46f), .size = 0.2f * size.height, .color = colors::kDarkRed});
    return tab;
}

brv::BRVNodeSpine* addLoopingSkeleton(Node* parent, const std::string& name, const std::string& animation, Vec2 at,
                                      float width, int z) {
    auto* node = parent->add<brv::BRVNodeSpine>(z);
    node->setSpineName(name);
    node->getSpine()->setAnimation(0, animation, /*loop=*/true);
    node->setPosition(at);
    fitWidth(node, width);
    return node;
}
