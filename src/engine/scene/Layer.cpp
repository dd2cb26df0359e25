/*
 * Takes the frame size once, when constructed, so the director must have it before.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Director::getInstance().getFrameSize());
}

} // namespace engine
