/*
 * Puts a teal page over the screen with a map picture that flies in, swaps a smaller picture on
 * that map as the steps go by, and ends behind a flash. `prepare` has to come first, because
 * `prepareStep` measures the map and hangs its sprite on it. `destroy` comes last, since it
 * empties the page and then removes the layer.
 */
#include "gameplay/map/LayerGameplayLoading.h"

#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

constexpr Color3 kTeal{56, 172, 168};
constexpr float kFlyInSeconds = 0.4f;
/// For each of the wait, the rise and the fall of the flash.
constexpr float kFlashSeconds = 0.4f;

std::string picture(bool cave, const std::string& name) {
    return (cave ? "loading/dungeon/" : "loading/") + name + ".png";
}

} // namespace

void LayerGameplayLoading::prepare(bool cave) {
    BRVNodeLayer::prepare(brv::getDeviceSize());
    background_button->setColor(kTeal);
    background_button->setOpacity(255);

    const Size size = content_node->getContentSize();
    addLabel(content_node, "TRAVELLING...", {.at = size.at(0.5f, 0.8f), .size = 0.06f * size.height});

    // Starts upside down, half a page below the bottom edge; the turn and the move then run side
    // by side for the same time.
    _map = brv::addSprite(content_node, picture(cave, "map"),
                          {.at = size.at(0.5f, -0.5f), .width = 0.65f * size.width, .rotation = 180});
    _map->runAction(rotateTo(kFlyInSeconds, -9).eased(ease::sineOut));
    _map->runAction(moveTo(kFlyInSeconds, size.centre()).eased(ease::sineOut));
    playSound("sfx_travel_screen_appear");
}

void LayerGameplayLoading::prepareStep(bool cave, int step) {
    const std::string file = picture(cave, std::to_string(step));
    const Size size = _map->getContentSize();
    if (_step)
        _step->setTexture(file);
    else
        _step = brv::addSprite(_map, file, {.at = size.at(0.6f, 0.48f), .height = 0.35f * size.height, .rotation = 8});
}

void LayerGameplayLoading::destroy() {
    const Size size = getContentSize();
    Sprite* flash = brv::addSprite(
        this, "", {.at = size.centre(), .width = size.width, .height = size.height, .opacity = 0, .z = brv::kTopmost});

    // Runs at the flash's full opacity, so the page vanishes unseen. The flash hangs on the layer,
    // not on `content_node`, and so outlives this.
    const auto uncover = [this] {
        content_node->removeAllChildren();
        _map = _step = nullptr;
        background_button->setOpacity(0);
    };
    flash->runAction(sequence({delay(kFlashSeconds), softFade(kFlashSeconds, 255), call(uncover),
                               fadeOut(kFlashSeconds).eased(ease::sineIn), call([this] { removeFromParent(); })}));
}
