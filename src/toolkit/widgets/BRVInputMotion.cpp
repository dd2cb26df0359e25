#include "toolkit/widgets/BRVInputMotion.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace brv {

void BRVInputMotion::prepare(Node* owner) {
    Director::getInstance().input().setAccelerometerEnabled(true);
    owner->addInputListener().onAcceleration = [this](const Acceleration& reading) {
        if (!motion_enabled)
            return;
        acceleration_x = static_cast<float>(reading.x);
        acceleration_y = static_cast<float>(reading.y);
        acceleration_z = static_cast<float>(reading.z);
        on_motion();
    };
}

} // namespace brv
