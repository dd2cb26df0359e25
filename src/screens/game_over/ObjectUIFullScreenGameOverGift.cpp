/*
 * Builds a button whose own picture is the frame, with its pieces drawn beneath through negative
 * depths. Texture and width are set first, because the pieces are placed and scaled as shares of
 * the size that follows from them. Two backdrop pictures blink by turns, and a chest with a moving
 * lid and turning beams lies in a pane over them.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverGift.h"

#include "engine/scene/ClippingNode.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Sparkles.h"

using namespace engine;

namespace {
constexpr const char* kBackdrop = "gameover/gift/gift_ready_btn_1.png";
/// All of it lies under the panel's own picture, which is the frame.
enum Depth { kBackdropZ = -100, kLidZ = -90, kBeamsZ = -80, kChestZ = -70, kPaneZ = -50 };
} // namespace

void ObjectUIFullScreenGameOverGift::prepare(float width) {
    setTexture("gameover/gift/gift_ready_btn_frame.png");
    fitWidth(this, width);
    // Lets the panel be prepared again without a second chest piling up on the first.
    removeAllChildren();
    BRVNodeButton::prepare();

    const Size size = getContentSize();
    Sprite* backdrop = brv::addSprite(this, kBackdrop, {.at = size.centre(), .z = kBackdropZ});
    blinkPicture(backdrop, kBackdrop, "gameover/gift/gift_ready_btn_0.png");
    addChest();
    sparkle(this, {.from = size.at(0.21f, 0.405f), .to = size.at(0.39f, 0.495f), .size = 0.4f * size.height});
}

void ObjectUIFullScreenGameOverGift::addChest() {
    const Size size = getContentSize();
    // The stencil is the backdrop's picture at the same place, so the beams, twice the panel's
    // height, are cut off there.
    auto* pane =
        add<ClippingNode>(kPaneZ, brv::createSprite(brv::SpriteLayout{.at = size.centre()}.toRecord(kBackdrop)));

    brv::addSprite(pane, "gameover/gift/gift_ready_btn_chest_bot.png",
                   {.at = size.centre(), .height = 0.9f * size.height, .z = kChestZ});
    Sprite* lid = brv::addSprite(pane, "gameover/gift/gift_ready_btn_chest_top.png",
                                 {.at = size.centre(), .height = 0.9f * size.height, .z = kLidZ});
    // The lid starts at 0.5, so its first move is half as long as the later ones between 0.49 and
    // 0.51.
    lid->runAction(forever(sequence({moveTo(0.8f, size.at(0.5f, 0.51f)).eased(ease::sineOut),
                                     moveTo(0.8f, size.at(0.5f, 0.49f)).eased(ease::sineOut)})));
    Sprite* beams = brv::addSprite(pane, "gameover/gift/gitf_ready_btn_beams.png",
                                   {.at = size.at(0.3f, 0.35f), .height = 2 * size.height, .z = kBeamsZ});
    spin(beams, 8);
}
