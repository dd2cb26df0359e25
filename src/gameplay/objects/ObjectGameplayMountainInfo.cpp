/*
 * Lays out a card of a title, a subtitle and a dash on either side of the subtitle, and fades it
 * in. The summit version shows all of them together and adds a hint later; the preview holds the
 * subtitle and the dashes back. The layout runs from the top down: the subtitle is placed by the
 * title's box and the dashes by the subtitle's, so initLabels must come before initDashes.
 */
#include "gameplay/objects/ObjectGameplayMountainInfo.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/ObjectTap.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/NodeActions.h"

using namespace engine;

namespace {
constexpr Color3 kSubtitleColor{246, 220, 96};
}

void ObjectGameplayMountainInfo::prepare(int /*meters*/, const std::string& name) {
    initLabels(name, "COMPLETED");
    initDashes();
    for (Node* piece : getChildren())
        fadeUp(piece, 0.2f);

    brv::runDelayedCallback(this, 0.4f, [this] {
        auto* hint = add<ObjectTap>();
        hint->prepare("TAP TO CONTINUE", 0.05f * getContentSize().height);
        hint->setPosition(getContentSize().at(0.5f, 0.25f));
    });
}

void ObjectGameplayMountainInfo::preparePreview(int meters, const std::string& name) {
    constexpr float kFadeSeconds = 0.6f;
    constexpr float kSubtitleDelay = 1.2f;

    initLabels(name, format("%d METERS", meters));
    fadeUp(_title, kFadeSeconds);
    fadeUp(_subtitle, kFadeSeconds, kSubtitleDelay);
    // The dashes wait as long as the subtitle, so all three start at 1.2 seconds and are complete
    // at 1.8.
    for (Sprite* dash : initDashes()) {
        dash->setOpacity(0);
        dash->runAction(sequence({delay(kSubtitleDelay), fadeIn(kFadeSeconds)}));
    }
}

void ObjectGameplayMountainInfo::destroy() {
    brv::runRecursiveCallback(this, [](Node* piece) {
        // Without this, a fade still waiting in its delay could bring a piece back while the card
        // goes out.
        piece->stopAllActions();
        piece->runAction(softFade(0.15f, 0));
    });
    // The removal waits 0.2 seconds, a little longer than the 0.15 of the fades.
    runAction(sequence({delay(0.2f), removeSelf()}));
}

void ObjectGameplayMountainInfo::initLabels(const std::string& name, const std::string& subtitle) {
    fillParent(this);
    const Size card = getContentSize();
    _title = addLabel(this, "MOUNT " + name, {.at = card.at(0.5f, 0.86f), .size = 0.1f * card.width, .outlined = true});

    const float size = 0.05f * card.width;
    // On a card 1000 wide the subtitle has size 50, and its position is 25 below the title's lower
    // edge.
    _subtitle = addLabel(this, subtitle,
                         {.at = {card.width / 2, _title->getBoundingBox().minY() - size / 2},
                          .size = size,
                          .color = kSubtitleColor,
                          .outlined = true});
}

std::array<Sprite*, 2> ObjectGameplayMountainInfo::initDashes() {
    const Rect text = _subtitle->getBoundingBox();
    const float gap = 0.4f * text.size.height;
    const auto addDash = [&](const char* file, float x, float anchorX) {
        return brv::addSprite(this, file,
                              {.at = {x, text.midY()},
                               .anchor = {anchorX, 0.5f},
                               .height = 0.14f * text.size.height,
                               .color = kSubtitleColor});
    };
    return {addDash("objects/line.png", text.minX() - gap, 1), addDash("objects/line_rev.png", text.maxX() + gap, 0)};
}
