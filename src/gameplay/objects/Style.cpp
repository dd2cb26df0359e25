/*
 * Shared helpers that build labels in the game's font, play effects and fit nodes to a size. The
 * fitting functions measure a node once, so later changes of its content or parent are not
 * followed.
 */
#include "gameplay/objects/Style.h"

#include "toolkit/media/BRVSound.h"

using namespace engine;

namespace {

void rescale(Node* node, float current, float wanted) {
    if (current > 0)
        node->setScale(wanted / current);
}

} // namespace

Label* addLabel(Node* parent, const std::string& text, const LabelLayout& layout) {
    brv::brv_label record{
        {layout.at.x, layout.at.y, layout.anchor.x, layout.anchor.y, layout.rotation, layout.opacity, layout.color}};
    record.text = text;
    record.font = kGameFont;
    record.font_size = layout.size;
    record.h_align = layout.align;
    Label* label = brv::createLabel(record);
    if (layout.outlined)
        label->setOutline(colors::kInk, /*width=*/0.045f);
    parent->addChild(label, layout.z);
    return label;
}

void playSound(const std::string& key) {
    brv::BRVSound::getInstance().playSFX(key, /*obeySwitch=*/true);
}

// The node must already have a parent, whose size is read here.
void fillParent(Node* node) {
    const Size size = node->getParent()->getContentSize();
    node->setContentSize(size);
    node->setAnchorPoint(kCentreAnchor);
    node->setPosition(size.centre());
}

void fitWidth(Node* node, float width) {
    // Back to the natural size first, or an earlier scale would distort the result. A box 200 wide
    // that should be 50 then gets a scale of 0.25.
    node->setScale(1);
    rescale(node, node->getBoundingBox().size.width, width);
}

void fitHeight(Node* node, float height) {
    node->setScale(1);
    rescale(node, node->getBoundingBox().size.height, height);
}
