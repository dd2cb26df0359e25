#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace brv {

/// A plain colour of the node's size, behind everything in it.
engine::Sprite* addBackground(engine::Node* node, engine::Color3 color);
/// The picture stretched to the node's size.
engine::Sprite* addBackground(engine::Node* node, const std::string& file);
/// The picture in its own proportions, as wide as the node.
engine::Sprite* addBackgroundW(engine::Node* node, const std::string& file);
/// The picture in its own proportions, as high as the node.
engine::Sprite* addBackgroundH(engine::Node* node, const std::string& file);

/// A caption over the node, sized as a share of its height. Alignment 0 is the centre, 1 the left, 2 the right.
engine::Label* addText(engine::Node* node, const std::string& text, float sizeFactor, int alignment);

/// Guide lines over the node, for laying a screen out.
void addGrid(engine::Node* node);

} // namespace brv
