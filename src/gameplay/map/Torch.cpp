/*
 * Hangs two torches on a piece of a cave, a quarter of its width in from either side. Every torch
 * carries a pulsing glow and two spinning lights as children, all centred on the flame and sized
 * from the torch's own content.
 */
#include "gameplay/map/Torch.h"

#include "gameplay/map/MapRecords.h"
#include "gameplay/objects/Motions.h"
#include "toolkit/widgets/Builders.h"

using namespace engine;

namespace {

// Reads the current scale as its upper end, so the sprite must already have its final size. It
// shrinks to 90% and returns in 2.4 seconds, without drifting.
void pulse(Node* glow) {
    constexpr float kSecondsEachWay = 1.2f;
    const float scale = glow->getScale();
    glow->runAction(forever(sequence({scaleTo(kSecondsEachWay, 0.9f * scale).eased(ease::sineOut),
                                      scaleTo(kSecondsEachWay, scale).eased(ease::sineOut)})));
}

void addTorch(Node* parent, Vec2 position, float height, int skin) {
    Sprite* torch = brv::addSprite(parent, themePicture(skin, true, "torch.png"), {.at = position, .height = height});
    const Size size = torch->getContentSize();
    // The flame lies in the torch's own coordinates, because the glow and lights are its children.
    const Vec2 flame = size.at(0.5f, 0.75f);

    pulse(brv::addSprite(torch, themePicture(skin, true, "glow.png"),
                         {.at = flame, .height = 2 * size.height, .z = -10}));
    spin(brv::addSprite(torch, "objects/dungeons/light1.png", {.at = flame, .height = 0.7f * size.height}), 12, -360);
    spin(brv::addSprite(torch, "objects/dungeons/light2.png", {.at = flame, .height = 0.8f * size.height}), 10);
}

} // namespace

void addTorches(Node* piece, float y, int caveSkin) {
    const Size size = piece->getContentSize();
    for (const float x : {0.25f, 0.75f})
        addTorch(piece, size.at(x, y), 0.15f * size.height, caveSkin);
}
