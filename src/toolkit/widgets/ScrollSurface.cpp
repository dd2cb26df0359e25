/*
 * Sets up a box whose touches go to the handlers of a derived class, and makes the container for
 * the scrolled content on first request. With clipping on, the container hangs in a clipping node,
 * otherwise directly in the box. prepare must come before the first getContainer or getClipper,
 * because the plates copy the box's size when they are made.
 */
#include "toolkit/widgets/ScrollSurface.h"

#include "toolkit/widgets/Builders.h"

namespace brv {

using namespace engine;

void ScrollSurface::prepare() {
    scheduleUpdate();
    setContentSize(_settings.size);

    BRVInputTouch::prepare(this);
    setTouchListenForSwipe(false);
    setTouchListenForTouch(true);
    setOnTouchBegin([this](const TouchData& touch) { onTouchBegin(touch); });
    setOnTouchMove([this](const TouchData& touch) { onTouchMove(touch); });
    setOnTouchEnd([this](const TouchData& touch) { onTouchEnd(touch); });
}

Sprite* ScrollSurface::getContainer() {
    if (!container) {
        container = _settings.debug ? createPlate(kRed, 255) : createPlate(kWhite, 0);
        Node* parent = _settings.clipping ? static_cast<Node*>(getClipper()) : this;
        parent->addChild(container);
    }
    return container;
}

ClippingNode* ScrollSurface::getClipper() {
    if (!clipper)
        clipper = add<ClippingNode>(0, createPlate(kWhite, 255));
    return clipper;
}

std::optional<BRVInputTouch::TouchData> ScrollSurface::holdingTouch(bool autoScrolling) const {
    // A finger that is not active holds the content only during an automatic scroll, and only if
    // the settings let it stop one.
    const bool holds = touch_active || (autoScrolling && _settings.stopAutoScroll);
    const auto& fingers = getTouches();
    return holds && !fingers.empty() ? std::optional(fingers.front()) : std::nullopt;
}

Sprite* ScrollSurface::createPlate(Color3 color, int opacity) const {
    const Size size = getContentSize();

    // With no file and both sizes set, this becomes a plain rectangle. The default anchor is the
    // middle, so half the size as position makes it cover the box exactly.
    brv_sprite plate;
    plate.width = size.width;
    plate.height = size.height;
    plate.x = size.width / 2;
    plate.y = size.height / 2;
    plate.color = color;
    plate.opacity = opacity;
    return createSprite(plate, /*centre=*/false);
}

} // namespace brv
