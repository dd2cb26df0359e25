/*
 * Turns the movement of two touches into zoom and rotation steps. While two are down, each move
 * compares the span between them with the stored one and reports the difference at once, and
 * update only adds up the time between moves. With any other number of touches, update plays out
 * the speeds that the last moves left behind. Both the timing and the run-out therefore depend on
 * update being called regularly.
 */
#include "toolkit/widgets/BRVInputTouchGesture.h"

using namespace engine;

namespace brv {

namespace {
constexpr float kDecayPerSecond = 5;
}

void BRVInputTouchGesture::prepare(Node* owner) {
    BRVInputTouch::prepare(owner);
    setTouchListenForSwipe(false);
    setTouchListenForTouch(true);
    setOnTouchBegin([this](const TouchData& touch) { gestureBegan(touch); });
    setOnTouchMove([this, owner](const TouchData& touch) { gestureMoved(touch, owner->getContentSize()); });
}

void BRVInputTouchGesture::update(float seconds) {
    if (touches.size() == 2) {
        for (const TouchData& touch : touches)
            if (Finger* finger = fingerOf(touch))
                finger->secondsSinceMove += seconds;
        return;
    }

    // A step of 0.1 s keeps half the speed. From 0.2 s on nothing is kept, and the clamp stops a
    // long step from reversing the motion.
    const float kept = std::max(1 - kDecayPerSecond * seconds, 0.f);
    for (Finger& finger : fingers) {
        finger.zoomSpeed *= kept;
        finger.rotateSpeed *= kept;
    }
    on_zoom((fingers[0].zoomSpeed + fingers[1].zoomSpeed) / 2 * seconds);
    on_rotate((fingers[0].rotateSpeed + fingers[1].rotateSpeed) / 2 * seconds);
}

BRVInputTouchGesture::Finger* BRVInputTouchGesture::fingerOf(const TouchData& touch) {
    // A negative id would wrap to a huge index here, so it gives nullptr as well.
    const auto index = static_cast<std::size_t>(touch.id);
    return index < fingers.size() ? &fingers[index] : nullptr;
}

void BRVInputTouchGesture::measureSpan() {
    const Vec2 span = touches[1].position - touches[0].position;
    distance = span.length();
    angle = toDegrees(std::atan2(span.y, span.x));
}

void BRVInputTouchGesture::gestureBegan(const TouchData& touch) {
    if (touches.size() != 2)
        return;
    if (Finger* finger = fingerOf(touch))
        *finger = {};
    // Sets the span that the first move is measured against. Without it, that move would report
    // the whole change since an earlier gesture.
    measureSpan();
}

void BRVInputTouchGesture::gestureMoved(const TouchData& touch, Size ownerSize) {
    if (touches.size() != 2)
        return;
    const float oldDistance = distance;
    const float oldAngle = angle;
    measureSpan();

    const float side = std::min(ownerSize.width, ownerSize.height);
    // With an owner of 400 by 800, a span that grows from 100 to 140 gives 0.1.
    const float zoom = side > 0 ? (distance - oldDistance) / side : 0;
    // The direction jumps by a full turn where it passes straight left.
    const float turn = std::remainder(oldAngle - angle, 360.f);

    if (Finger* finger = fingerOf(touch)) {
        // No time has passed when a second move comes before the next update; the speed is then
        // zero instead of a division by zero. Either way the new Finger restarts the clock.
        const float seconds = finger->secondsSinceMove;
        *finger = seconds > 0 ? Finger{.zoomSpeed = zoom / seconds, .rotateSpeed = turn / seconds} : Finger{};
    }
    on_zoom(zoom);
    on_rotate(turn);
}

} // namespace brv
