#pragma once

#include "toolkit/widgets/ScrollAxis.h"
#include "toolkit/widgets/ScrollSurface.h"

namespace brv {

/// A box whose container follows the finger, coasts, and springs back from the ends. The container rests on the
/// box's centre, and has no room to scroll until a subclass widens the bounds of the axes.
class BRVContainerScroll : public ScrollSurface {
public:
    enum SCROLL_DIRECTION : std::uint32_t { HORIZONTAL, VERTICAL, BOTH };

    void prepare() override;
    void update(float seconds) override;

    void onTouchBegin(const TouchData& touch) override;
    void onTouchMove(const TouchData& touch) override;
    void onTouchEnd(const TouchData& touch) override;

    /// Fraction 0 shows the left end of the content.
    void scrollToX(float fraction, bool immediately);
    /// Fraction 0 shows the top of the content.
    void scrollToY(float fraction, bool immediately);

    /// How far the content can be pulled past an end, as a fraction of the box's larger side.
    void setScrollOffset(float fraction) { _overscrollFraction = fraction; }
    float getScrollOffset() const { return _overscrollFraction; }
    /// Paints the container red.
    void setScrollDebug(bool debug) { _settings.debug = debug; }
    bool getScrollDebug() const { return _settings.debug; }
    /// Whether a touch interrupts an animated scroll.
    void setScrollStopAutoScroll(bool stop) { _settings.stopAutoScroll = stop; }
    bool getScrollStopAutoScroll() const { return _settings.stopAutoScroll; }
    void setScrollClipping(bool clipping) { _settings.clipping = clipping; }
    bool getScrollClipping() const { return _settings.clipping; }
    /// Keeps the content still under a finger that has hardly moved, so that buttons in it can be tapped.
    void setScrollMinimalDistanceEnabled(bool enabled) { _needsMinimalDistance = enabled; }
    bool getScrollMinimalDistanceEnabled() const { return _needsMinimalDistance; }
    void setScrollSize(engine::Size size) { _settings.size = size; }
    engine::Size getScrollSize() const { return _settings.size; }
    void setScrollDirection(SCROLL_DIRECTION direction) { _direction = direction; }
    SCROLL_DIRECTION getScrollDirection() const { return _direction; }

protected:
    ScrollAxis _x{.reversed = true};
    ScrollAxis _y;
    /// The finger has gone the minimal distance.
    bool touch_passed = false;

private:
    bool scrollsX() const { return _direction == HORIZONTAL || _direction == BOTH; }
    bool scrollsY() const { return _direction == VERTICAL || _direction == BOTH; }
    float overscrollAllowance() const;

    void refreshEdges();
    void followFinger(const TouchData& touch, float seconds);
    void glide(float seconds);
    void coast(float seconds);

    SCROLL_DIRECTION _direction = VERTICAL;
    float _overscrollFraction = 0.2f;
    bool _needsMinimalDistance = false;
};

} // namespace brv
