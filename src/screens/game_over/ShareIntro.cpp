/*
 * Plays a chain of actions in which each stage starts the next. The content is dimmed, the framed
 * picture slides in, tilts and beats, then flies into the right button, which swells and begins to
 * blink. The row's touches are off from the first call until the overlay has faded, when `done`
 * runs. The function itself returns at once, so the later stages hold their own copies of the row
 * and the callback.
 */
#include "screens/game_over/ShareIntro.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/framework/Pictures.h"
#include "screens/game_over/ObjectUIFullScreenGameOverShareGameplay.h"

using namespace engine;

namespace {

constexpr int kRingZ = 10;
constexpr int kOverlayZ = 9999;
constexpr float kFlightSeconds = 0.6f;

/// While it has the stage, the share button stands above the overlay.
void giveStageToShareButton(const ButtonRow& row, bool given) {
    for (brv::BRVNodeButton* button : row.all())
        button->setTouchEnabled(!given);
    // One above the overlay during the intro, then back to 0.
    row.right->setLocalZOrder(given ? kOverlayZ + 1 : 0);
}

Node* addOverlay(Node* content) {
    const Size size = content->getContentSize();
    // Twice the content's size about its centre, so the dimming reaches half a content beyond each
    // edge, for screens wider than the content.
    auto* overlay = brv::addButton(content, "",
                                   {.at = size.centre(),
                                    .width = 2 * size.width,
                                    .height = 2 * size.height,
                                    .color = colors::kDim,
                                    .opacity = 0,
                                    .z = kOverlayZ});
    overlay->setButtonAnimationEnabled(false);
    overlay->runAction(fadeTo(0.25f, 191));
    return overlay;
}

Node* addFramedPicture(Node* content, Vec2 at) {
    Sprite* frame =
        brv::addSprite(content, "gameover/share/frame_share.png",
                       {.at = at, .height = 0.35f * content->getContentSize().height, .rotation = 4, .z = kOverlayZ});
    const Size size = frame->getContentSize();
    // The negative depth puts the picture beneath its frame.
    auto* picture = frame->add<ObjectUIFullScreenGameOverShareGameplay>(-10);
    picture->prepare();
    picture->setPosition(size.at(0.45f, 0.58f));
    // Comes after the picture's `prepare`, which sets the texture that gives it a size.
    fitWidth(picture, 0.9f * size.width);
    return frame;
}

Action showOff(float scale) {
    const Action beatAndRest = sequence({heartbeat(scale, 1.08f, 0.12f), delay(0.4f)});
    // The first wait and the turn take 0.4 seconds, so the tilt ends just as the slide in does.
    return sequence({delay(0.2f), rotateTo(0.2f, -9).eased(ease::sineOut), delay(0.2f), repeat(beatAndRest, 2)});
}

void flyInto(Node* frame, const Node* button) {
    const float swerve = 0.2f * frame->getParent()->getContentSize().height;
    const Vec2 end = button->getPosition();
    // The first control point lies beside the start and the second above the end, so the frame
    // leaves sideways and drops onto the button. The button's position is used as it is, so both
    // nodes must share one coordinate space.
    const Action curve = bezierTo(kFlightSeconds, frame->getPosition() + Vec2{swerve, 0}, end + Vec2{0, swerve}, end);
    frame->runAction(sequence({together({curve, scaleTo(kFlightSeconds, 0)}).eased(ease::sineIn), removeSelf()}));
}

void addRing(Node* button, const std::string& picture, float widthShare) {
    const Rect box = button->getBoundingBox();
    // A sibling of the button, not a child, so the button's own scale does not affect it. With a
    // share of 0.8 it grows from 0.8 to 2.4 button widths.
    Sprite* ring =
        brv::addSprite(button->getParent(), picture,
                       {.at = box.centre(), .width = widthShare * box.size.width, .opacity = 51, .z = kRingZ});
    ring->runAction(softFade(0.4f, 0));
    ring->runAction(sequence({scaleTo(0.6f, 3 * ring->getScale()).eased(ease::sineOut), removeSelf()}));
}

void highlight(Sprite* button) {
    addRing(button, "gameover/share/circle_0.png", 0.8f);
    addRing(button, "gameover/share/circle_1.png", 0.6f);
    button->setTexture(pictures::kShareButton);
    blinkPicture(button, pictures::kShareButton, "ui/buttons/button_share_small_1.png");
}

void swallowPicture(Sprite* button) {
    const float scale = button->getScale();
    // The button swells from 0.2 to 0.5 seconds, while the picture is still on its flight of 0.6,
    // and settles at 0.8. The scale is read beforehand so that it ends exactly where it began.
    button->runAction(sequence({delay(0.2f), scaleTo(0.3f, 1.2f * scale).eased(ease::sineInOut), delay(0.2f),
                                scaleTo(0.1f, scale).eased(ease::sineInOut), call([button] { highlight(button); })}));
}

} // namespace

void playShareIntro(brv::BRVNodeLayer* screen, const ButtonRow& row, const Callback<>& done) {
    playSound("sfx_share_screenshot_appear");
    giveStageToShareButton(row, true);

    Node* content = screen->content_node;
    // The frame starts one screen width to the left, and moving by the same vector brings it to
    // the centre.
    const Vec2 entrance{screen->getContentSize().width, 0};
    Node* overlay = addOverlay(content);
    Node* frame = addFramedPicture(content, content->getContentSize().centre() - entrance);

    const auto finish = [row, done] {
        giveStageToShareButton(row, false);
        done();
    };
    const auto fly = [=] {
        flyInto(frame, row.right);
        swallowPicture(row.right);
        // The fade outlasts the flight by 0.1 seconds, so touches return after the picture has
        // landed. `done` thus comes shortly before the button starts to blink.
        overlay->runAction(sequence({fadeOut(0.7f), call(finish), removeSelf()}));
    };
    frame->runAction(moveBy(0.4f, entrance).eased(ease::backOut));
    // Runs beside the slide without a clash, as one changes the position and the other the angle
    // and scale. It is the longer of the two, so the flight starts from a frame at rest.
    frame->runAction(sequence({showOff(frame->getScale()), call(fly)}));
}
