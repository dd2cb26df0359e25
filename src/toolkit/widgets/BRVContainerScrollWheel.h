#pragma once

#include "toolkit/widgets/ScrollAxis.h"
#include "toolkit/widgets/ScrollSurface.h"

namespace brv {

/// A box whose container is turned, through at most one clockwise round, by dragging round the box's position.
class BRVContainerScrollWheel : public ScrollSurface {
public:
    void update(float seconds) override;

    void onTouchBegin(const TouchData& touch) override;
    void onTouchMove(const TouchData& touch) override;
    void onTouchEnd(const TouchData& touch) override;

    /// To a fraction of the round.
    void scrollToPercentage(float fraction, bool immediately);
    void scrollToAngle(float degrees, bool immediately);

    /// Paints the container red.
    void setScrollWheelDebug(bool debug) { _settings.debug = debug; }
    bool getScrollWheelDebug() const { return _settings.debug; }
    /// Whether a touch interrupts an animated turn.
    void setScrollWheelStopAutoScroll(bool stop) { _settings.stopAutoScroll = stop; }
    bool getScrollWheelStopAutoScroll() const { return _settings.stopAutoScroll; }
    void setScrollWheelClipping(bool clipping) { _settings.clipping = clipping; }
    bool getScrollWheelClipping() const { return _settings.clipping; }
    void setScrollWheelSize(engine::Size size) { _settings.size = size; }
    engine::Size getScrollWheelSize() const { return _settings.size; }

protected:
    /// Counter-clockwise from the x axis, from 0 to 360.
    static float angleOf(engine::Vec2 offset);

    /// In degrees.
    ScrollAxis _turn{.bound_max = 360};

private:
    float clockwiseStep(const TouchData& touch) const;
    float nextRotation(float rotation, float seconds);
};

} // namespace brv
