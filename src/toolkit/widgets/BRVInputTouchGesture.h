#pragma once

#include "toolkit/widgets/BRVInputTouch.h"

#include <array>

namespace brv {

/// Two-finger zoom and rotation, which run out slowly after the fingers lift.
class BRVInputTouchGesture : public BRVInputTouch {
public:
    void prepare(engine::Node* owner);
    /// The owner calls this from its own update.
    void update(float seconds);

    /// Gets each step as a share of the owner's shorter side.
    void setOnZoom(engine::Callback<float> function) { on_zoom = std::move(function); }
    engine::Callback<float> getOnZoom() const { return on_zoom; }
    /// Gets each step in degrees, clockwise.
    void setOnRotate(engine::Callback<float> function) { on_rotate = std::move(function); }
    engine::Callback<float> getOnRotate() const { return on_rotate; }

protected:
    ~BRVInputTouchGesture() = default;

private:
    struct Finger {
        float secondsSinceMove = 0;
        float zoomSpeed = 0;
        float rotateSpeed = 0;
    };

    Finger* fingerOf(const TouchData& touch);
    void measureSpan();
    void gestureBegan(const TouchData& touch);
    void gestureMoved(const TouchData& touch, engine::Size ownerSize);

    float distance = 0;
    float angle = 0;
    std::array<Finger, 2> fingers;
    engine::Callback<float> on_zoom;
    engine::Callback<float> on_rotate;
};

} // namespace brv
