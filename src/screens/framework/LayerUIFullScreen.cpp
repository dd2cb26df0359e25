/*
 * Prepares a page that fills the screen and, on request, gives it a title bar with a back button.
 * The bar is built from two end caps, a stretched middle and a second middle piece above it. Bar
 * and button are both lowered by the height of the notch, so they stay in line with each other.
 */
#include "screens/framework/LayerUIFullScreen.h"

#include "gameplay/objects/Style.h"
#include "screens/framework/TopEdge.h"
#include "toolkit/core/ZOrder.h"

using namespace engine;

namespace {

constexpr const char* kBarMiddle = "ui/topbar_0.png";

// Expects the bar to have its content size already, as every piece is measured from it.
void paintTitleBar(Node* bar) {
    const Size size = bar->getContentSize();
    const auto addPiece = [&](const char* file, float x, float anchorY, float width = brv::kAuto) {
        // `x` is both the place along the bar and the anchor, so 0 lies flush left, 1 flush right
        // and 0.5 centred. An `anchorY` of 1 hangs a piece inside the bar, and 0 stands it on the
        // top edge.
        const brv::SpriteLayout layout{.at = size.at(x, 1),
                                       .anchor = {x, anchorY},
                                       .width = width,
                                       .height = size.height,
                                       .color = colors::kDarkGreen};
        return brv::addSprite(bar, file, layout)->getBoundingBox();
    };

    // The caps come first because the middle must fill exactly what they leave: on a bar 1000 wide
    // with caps of 40, that is 960 - 40 = 920.
    const Rect leftCap = addPiece("ui/topbar_1.png", 0, 1);
    const Rect rightCap = addPiece("ui/topbar_2.png", 1, 1);
    addPiece(kBarMiddle, 0.5f, 1, rightCap.minX() - leftCap.maxX());
    // Goes on upwards, to fill the room beside a notch.
    addPiece(kBarMiddle, 0.5f, 0, size.width);
}

} // namespace

void LayerUIFullScreen::prepare() {
    prepareLayer();
    // `_dim` is read here, so changing it after `prepare` has no effect by itself.
    setDimmed(_dim);
}

void LayerUIFullScreen::showTitle(const std::string& title) {
    const Size screen = getContentSize();
    // The bar is centred, so the width taken off leaves half of the corner margin free on each
    // side.
    const Size size{screen.width - kCornerMargin * screen.height, 0.07f * screen.height};

    Node* bar = add<Node>(brv::kTopmost);
    bar->setContentSize(size);
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(0.5f * screen.width, screen.height - notchHeight());
    paintTitleBar(bar);
    addLabel(bar, title, {.at = size.centre(), .anchor = kCapitalsAnchor, .size = 0.5f * size.height});

    brv::SpriteLayout corner = topLeftCorner(notchHeight());
    corner.z = brv::kTopmost;
    brv::addButton(this, "ui/buttons/button_back.png", corner, [this] {
        buttonPressBack();
    })->setTouchScale(kCornerTouchScale);
}
