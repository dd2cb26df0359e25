/*
 * Gives pages and popups their overlay, and passes a press on back to the owner's callback.
 */
#include "screens/framework/ModalLayer.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Backdrops.h"
#include "screens/framework/Feedback.h"
#include "toolkit/core/Device.h"

#include <utility>

using namespace engine;

namespace {
constexpr int kDimTag = 143;
constexpr float kDimSeconds = 0.4f;
} // namespace

void ModalLayer::buttonPressBack() {
    playClick();
    _on_back();
}

void ModalLayer::prepareLayer() {
    BRVNodeLayer::prepare(brv::getDeviceSize());
    background_button->setColor(colors::kDim);

    // A layer can be prepared again, but the key handler is set up only the first time.
    if (std::exchange(_listening, true))
        return;
    BRVInputKeyboard::prepare(this);
    setOnKeyboardPressed([this](KeyCode key) {
        if (key == KeyCode::Back && _back_enabled)
            buttonPressBack();
    });
}

void ModalLayer::setDimmed(bool dimmed) {
    // Stops a fade still under way, or two would pull the opacity towards different ends.
    background_button->stopActionByTag(kDimTag);
    background_button->runAction(softFade(kDimSeconds, dimmed ? kDimOpacity : 0).tagged(kDimTag));
}
