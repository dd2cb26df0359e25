#pragma once

namespace brv {

/// The motion of scrolled content along one line, or round one axle. The content's node keeps the position, so each
/// step takes the position and returns the next one.
struct ScrollAxis {
    /// Whether fraction 0 of the range is `bound_max` instead of `bound_min`.
    bool reversed = false;
    float bound_min = 0;
    float bound_max = 0;
    /// Per second.
    float velocity = 0;
    bool beyond_min = false;
    bool beyond_max = false;
    bool auto_scroll = false;
    /// A fraction of the range.
    float auto_scroll_target = 0;

    float range() const;
    /// Fractions outside 0..1 count as the nearer end.
    float positionAt(float fraction) const;

    void noteEdges(float position);
    void measureVelocity(float step, float seconds);
    /// Past an end, content is never flung further out.
    void dropOutwardVelocity();

    /// Jumps to the fraction, or stays and has `glide` go there.
    [[nodiscard]] float scrollTo(float position, float fraction, bool immediately);
    /// Follows the finger, ever more stiffly past an end, and not at all from `allowance` past it.
    [[nodiscard]] float drag(float position, float step, float allowance) const;
    [[nodiscard]] float glide(float position, float seconds);
    /// Runs out by inertia. Past an end it brakes hard and, once slower than `settleSpeed`, springs back.
    [[nodiscard]] float coast(float position, float seconds, float settleSpeed);

private:
    bool isBeyond() const { return beyond_min || beyond_max; }
    float passedBound() const { return beyond_max ? bound_max : bound_min; }
};

} // namespace brv
