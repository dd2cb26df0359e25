/*
 * Builds two text banners, each flanked by a pair of bobbing arrows. The large one is itself the
 * picture behind its text, while the small one is a bare node that takes the size of its label.
 * Both enter and leave through the shared motions, and both remove themselves once destroy has
 * played out.
 */
#include "gameplay/objects/MetersBanners.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

constexpr float kSmallFadeSeconds = 0.25f;

void addSideArrows(const Label* label) {
    // The box is in the space of the label's parent, where the arrows go too, so the label must
    // already be in place. Text 40 high gives a gap of 10 and arrows 20 high.
    const Rect text = label->getBoundingBox();
    const float gap = 0.25f * text.size.height;
    const auto addArrow = [&](float x, float anchorX) {
        Sprite* arrow = brv::addSprite(label->getParent(), "ui/ui_arrow.png",
                                       {.at = {x, text.midY()}, .anchor = {anchorX, 0.5f}, .height = 2 * gap});
        bob(arrow, {0, gap}, 0.75f);
    };
    addArrow(text.minX() - gap, 1);
    addArrow(text.maxX() + gap, 0);
}

} // namespace

void ObjectGameplayMetersLeftLarge::prepare(int meters, float height) {
    setTexture("ui/ui_arrow_container.png");
    fitHeight(this, height);
    const Size picture = getContentSize();
    addSideArrows(addLabel(this, format("PEAK IN %d M", meters),
                           {.at = picture.centre(), .anchor = kCapitalsAnchor, .size = 0.6f * picture.height}));
    springIn(this);
}

void ObjectGameplayMetersLeftLarge::destroy() {
    shrinkAway(this);
}

void ObjectGameplayMetersLeftSmall::prepare(int meters) {
    Label* label = addLabel(this, format("%d METERS", meters),
                            {.anchor = kCapitalsAnchor,
                             .size = 0.03f * getParent()->getContentSize().height,
                             .z = brv::kTopmost - 10,
                             .outlined = true});
    setContentSize(label->getBoundingBox().size);
    setAnchorPoint(kCentreAnchor);
    // The fade below runs on the banner alone; this passes it on to the label and the arrows.
    setCascadeOpacityEnabled(true);
    label->setPosition(getContentSize().centre());
    addSideArrows(label);

    fadeUp(this, kSmallFadeSeconds);
    for (Node* piece : getChildren())
        popIn(piece);
}

void ObjectGameplayMetersLeftSmall::destroy(float delay) {
    // The parameter hides the action of the same name, hence the qualified call.
    runAction(sequence({engine::delay(delay), softFade(kSmallFadeSeconds, 0), removeSelf()}));
}
