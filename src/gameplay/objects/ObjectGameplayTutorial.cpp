/*
 * Darkens the parent's area and blinks a line of text over it, using actions that need no further
 * calls once prepare has run.
 */
#include "gameplay/objects/ObjectGameplayTutorial.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"

using namespace engine;

namespace {
constexpr float kAppearSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.4f;
constexpr std::uint8_t kDimmed = 153;
} // namespace

void ObjectGameplayTutorial::prepare(const std::string& text) {
    fillParent(this);
    const Size area = getContentSize();

    Sprite* shade = brv::addSprite(this, "general/gradient_tut.png",
                                   {.at = area.centre(), .width = area.width, .height = area.height, .color = kBlack});
    fadeUp(shade, kAppearSeconds, 0, kDimmed);

    Label* label = addLabel(
        this, text, {.at = area.at(0.5f, 0.2f), .anchor = kCapitalsAnchor, .size = 0.04f * area.height, .opacity = 0});
    // The text starts invisible, appears in 0.2 seconds, then swings between full opacity and 153
    // for ever, one blink lasting 0.8 seconds.
    label->runAction(sequence({softFade(kAppearSeconds, 255),
                               forever(sequence({softFade(kBlinkSeconds, kDimmed), softFade(kBlinkSeconds, 255)}))}));
}
