#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace brv {

/// Gives a node the accelerometer. Derive from it beside the node class, and call `prepare` once.
class BRVInputMotion {
public:
    void prepare(engine::Node* owner);

    /// In units of gravity.
    float getAccelerationX() const { return acceleration_x; }
    float getAccelerationY() const { return acceleration_y; }
    float getAccelerationZ() const { return acceleration_z; }
    /// Roughly in degrees.
    float getTiltX() const { return acceleration_x * kDegreesPerGravity; }
    float getTiltY() const { return acceleration_y * kDegreesPerGravity; }

    void setMotionEnabled(bool value) { motion_enabled = value; }
    bool getMotionEnabled() const { return motion_enabled; }
    void setOnMotion(engine::Callback<> function) { on_motion = std::move(function); }
    engine::Callback<> getOnMotion() const { return on_motion; }

protected:
    ~BRVInputMotion() = default;

private:
    static constexpr float kDegreesPerGravity = 90;

    bool motion_enabled = true;
    float acceleration_x = 0;
    float acceleration_y = 0;
    float acceleration_z = 0;
    engine::Callback<> on_motion;
};

} // namespace brv
