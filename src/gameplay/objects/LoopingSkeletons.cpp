/*
 * Hangs a Spine skeleton with one endless animation under a parent node, and builds the box tab on
 * top of that.
 */
#include "gameplay/objects/LoopingSkeletons.h"

#include "gameplay/objects/Style.h"

using namespace engine;

brv::BRVNodeSpine* addLoopingSkeleton(Node* parent, const std::string& name, const std::string& animation, Vec2 at,
                                      float width, int z) {
    auto* node = parent->add<brv::BRVNodeSpine>(z);
    node->setSpineName(name);
    node->getSpine()->setAnimation(0, animation, /*loop=*/true);
    node->setPosition(at);
    fitWidth(node, width);
    return node;
}

brv::BRVNodeSpine* addSpecialBoxTab(Node* parent, Vec2 at, float width, int z) {
    auto* tab = addLoopingSkeleton(parent, "special_box_tab", "idle", at, width, z);
    const Size size = tab->getContentSize();
    // The label is a child measured in the tab's own content size, so it scales along with the
    // tab.
    addLabel(tab, "SPECIAL BOX!", {.at = size.at(0.5f, 0.46f), .size = 0.2f * size.height, .color = colors::kDarkRed});
    return tab;
}
