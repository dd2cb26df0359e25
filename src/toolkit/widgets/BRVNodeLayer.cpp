/*
 * Builds a centred layer from an invisible button at the bottom and a content node, and uses such
 * a layer to block touches on the running scene. The blocker is looked up by name in the scene
 * each time, so no pointer to it has to be kept.
 */
#include "toolkit/widgets/BRVNodeLayer.h"

#include "engine/scene/Director.h"
#include "toolkit/core/Decorations.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace brv {

namespace {
constexpr const char* kBlockerName = "touch_blocker";
}

void BRVNodeLayer::prepare(const Size& size) {
    setContentSize(size);
    setPosition(size.centre());
    setAnchorPoint(kCentreAnchor);

    // No file and both sizes given make a plain rectangle, so no picture is needed.
    background_button = addButton(
        this, "", {.at = size.centre(), .width = size.width, .height = size.height, .opacity = 0, .z = kBottommost});
    // Otherwise a press would shrink the sheet.
    background_button->setButtonAnimationEnabled(false);

    content_node = add<Node>();
    content_node->setContentSize(normalizeSize(size, getDeviceSize()));
    content_node->setPosition(size.centre());
    content_node->setAnchorPoint(kCentreAnchor);
}

void BRVNodeLayer::showDebug() {
    addBackground(content_node, kRed);
}

void setTouchBlocker(bool on) {
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene)
        return;
    Node* existing = scene->getChildByName(kBlockerName);
    // Calls aren't counted: a second "on" adds nothing, and one "off" removes the blocker.
    if (existing && !on) {
        existing->removeFromParent();
    } else if (!existing && on) {
        auto* blocker = scene->add<BRVNodeLayer>(kTopmost);
        blocker->prepare(scene->getContentSize());
        blocker->setName(kBlockerName);
    }
}

} // namespace brv
