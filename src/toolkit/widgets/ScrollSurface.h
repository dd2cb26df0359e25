#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "toolkit/widgets/BRVInputTouch.h"

#include <optional>

namespace brv {

/// What the scroll area and the wheel share: a box that takes touches, and a container in it that they move.
class ScrollSurface : public engine::Node, public BRVInputTouch {
public:
    /// Call it once, after setting the size.
    virtual void prepare();

    /// The parent of everything that scrolls. It is made on first use, from the settings of that moment.
    engine::Sprite* getContainer();
    engine::ClippingNode* getClipper();

    virtual void onTouchBegin(const TouchData& touch) = 0;
    virtual void onTouchMove(const TouchData& touch) = 0;
    virtual void onTouchEnd(const TouchData& touch) = 0;

protected:
    struct Settings {
        engine::Size size;
        bool debug = false;
        bool clipping = true;
        bool stopAutoScroll = true;
    };

    /// The finger that holds the content, if one does.
    std::optional<TouchData> holdingTouch(bool autoScrolling) const;

    Settings _settings;
    /// Seconds since the finger last moved.
    float touch_time = 0;
    /// The finger has moved, and the content has not followed yet.
    bool touch_moved = false;
    bool touch_active = false;

private:
    engine::Sprite* createPlate(engine::Color3 color, int opacity) const;

    engine::Sprite* container = nullptr;
    engine::ClippingNode* clipper = nullptr;
};

} // namespace brv
