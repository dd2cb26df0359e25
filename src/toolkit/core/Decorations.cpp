/*
 * Adds backgrounds, captions and guide lines to a node as its children. Everything is measured
 * from the node's content size at the time of the call, so the node needs its size first, and a
 * later change of size is not followed here. Backgrounds share `addBehind`, which centres them at
 * the bottommost depth, while captions and lines go in at the topmost.
 */
#include "toolkit/core/Decorations.h"

#include "engine/core/Log.h"
#include "engine/scene/DrawNode.h"
#include "toolkit/core/ZOrder.h"
#include "toolkit/widgets/Builders.h"

using namespace engine;

namespace brv {

namespace {

// The layout is taken by value, so the place and depth can be filled in here while callers give
// only sizes and colour.
Sprite* addBehind(Node* node, const std::string& file, SpriteLayout layout) {
    layout.at = node->getContentSize().centre();
    layout.z = kBottommost;
    return addSprite(node, file, layout);
}

Label* addCaption(Node* node, const std::string& text, float size, Vec2 position, Vec2 anchor) {
    brv_label caption;
    caption.text = text;
    caption.font = "courier";
    caption.font_size = size;
    Label* label = createLabel(caption, /*system_font=*/true);
    label->setPosition(position);
    label->setAnchorPoint(anchor);
    node->addChild(label, kTopmost);
    return label;
}

void addGuideLine(Node* node, Vec2 from, Vec2 to) {
    node->add<DrawNode>(kTopmost)->drawLine(from, to, /*width=*/2, withAlpha(kRed));
}

} // namespace

Sprite* addBackground(Node* node, Color3 color) {
    const Size size = node->getContentSize();
    return addBehind(node, "", {.width = size.width, .height = size.height, .color = color});
}

Sprite* addBackground(Node* node, const std::string& file) {
    const Size size = node->getContentSize();
    return addBehind(node, file, {.width = size.width, .height = size.height});
}

Sprite* addBackgroundW(Node* node, const std::string& file) {
    return addBehind(node, file, {.width = node->getContentSize().width});
}

Sprite* addBackgroundH(Node* node, const std::string& file) {
    return addBehind(node, file, {.height = node->getContentSize().height});
}

Label* addText(Node* node, const std::string& text, float sizeFactor, int alignment) {
    const Size size = node->getContentSize();
    const float margin = 0.1f * size.height;
    float across = 0.5f;
    // Numbers below 0 count as the centre, and those above 2 as the right.
    if (alignment > 0)
        across = alignment == 1 ? 0 : 1;
    // `across` serves as both position and anchor, so a left text starts at its margin and a right
    // one ends there. In a node of 400 by 100 the margin is 10: the left edge lies at 10, or the
    // right edge at 390.
    const float x = std::lerp(margin, size.width - margin, across);
    return addCaption(node, text, sizeFactor * size.height, {x, size.height / 2}, {across, 0.5f});
}

void addGrid(Node* node) {
    const Size size = node->getContentSize();
    const float textSize = 0.02f * size.height;
    // At a height of 500 the 30% line lies at 150, and its caption, 10 high, starts at (10, 160).
    for (int percent = 10; percent < 100; percent += 10) {
        const float y = size.height * static_cast<float>(percent) / 100;
        addGuideLine(node, {0, y}, {size.width, y});
        addCaption(node, format("%d%%", percent), textSize, {textSize, y + textSize}, {0, 0})->setColor(kRed);
    }
    for (const float x : {0.2f, 0.4f, 0.6f, 0.8f})
        addGuideLine(node, size.at(x, 0), size.at(x, 1));
}

} // namespace brv
