/*
 * Slides a set of nodes between their homes and a spot above them. Targets are worked out from the
 * stored homes, not from where a node happens to be, so a slide cut short leaves no drift.
 */
#include "screens/framework/BarGroup.h"

#include "gameplay/objects/Motions.h"
#include "toolkit/core/Device.h"

using namespace engine;

namespace {
constexpr int kSlideTag = 7713;
constexpr float kSlideSeconds = 0.4f;
constexpr float kEntryDelaySeconds = 0.4f;
/// How far above its home a hidden piece waits, as a share of the screen's height.
constexpr float kHiddenRise = 0.2f;

Action slideIn(Vec2 target) {
    return sequence({delay(kEntryDelaySeconds), moveTo(kSlideSeconds, target).eased(elasticArrival())});
}

Action slideOut(Vec2 target) {
    return moveTo(kSlideSeconds, target).eased(ease::elasticIn(1.25f));
}
} // namespace

// Takes effect at the next change of visibility, when the targets are worked out again.
void BarGroup::moveHomes(Vec2 offset) {
    for (Piece& piece : _pieces)
        piece.home += offset;
}

void BarGroup::setVisible(bool visible, bool instant) {
    if (visible == _visible)
        return;
    _visible = visible;

    // On a screen 2000 high a hidden piece goes 400 above its home; a visible one gets no offset.
    const Vec2 rise = brv::getDeviceSize().at(0, visible ? 0 : kHiddenRise);
    for (const auto& [node, home] : _pieces) {
        // Needed for the instant case as well: a slide still running would carry the node away
        // from the position set below.
        node->stopActionByTag(kSlideTag);
        if (instant)
            node->setPosition(home + rise);
        else
            node->runAction((visible ? slideIn : slideOut)(home + rise).tagged(kSlideTag));
    }
}
