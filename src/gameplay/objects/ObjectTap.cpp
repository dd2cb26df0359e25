/*
 * Builds a line of text, sizes the sprite to it and hangs a pulsing mark on either side. The text
 * must come first, since the marks take their height and places from the frame.
 */
#include "gameplay/objects/ObjectTap.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace {
constexpr float kBeatSeconds = 0.25f;
constexpr float kPulseScale = 1.25f;
/// Between the text and a mark, in widths of the mark.
constexpr float kGap = 0.75f;
} // namespace

void ObjectTap::prepare(const std::string& text, float size) {
    Label* label = addLabel(this, text, {.size = size, .outlined = true});
    setTextureRect({{}, label->getBoundingBox().size});
    setOpacity(0);
    label->setPosition(getContentSize().centre());

    // An anchor of 1.75 puts the mark's right edge 0.75 of its width left of the frame; -0.75
    // mirrors that on the right.
    addMark("ui/mark_l.png", 0, 1 + kGap);
    addMark("ui/mark_r.png", getContentSize().width, -kGap);
    for (Node* piece : getChildren())
        fadeUp(piece, kBeatSeconds);
}

void ObjectTap::addMark(const std::string& file, float x, float anchorX) {
    const float height = getContentSize().height;
    Sprite* mark = brv::addSprite(this, file, {.at = {x, height / 2}, .anchor = {anchorX, 0.5f}, .height = height});
    // Fitting the height has already set a scale, so the pulse must multiply it.
    const float scale = mark->getScale();
    mark->runAction(forever(
        sequence({delay(kBeatSeconds), scaleTo(0, kPulseScale * scale), delay(kBeatSeconds), scaleTo(0, scale)})));
}
