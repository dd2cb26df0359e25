/*
 * Turns values into lines of text for the console and, on request, for a layer of the running
 * scene. The overloads end in the one for text, except the colours, which take `logInColor` so
 * that the line can show the colour itself. The layer is looked up by name in the scene and
 * created on first use, so each scene has its own stack of lines. The settings sit in the single
 * `BRVLog`, which the layer reads again for every line.
 */
#include "toolkit/core/BRVLog.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "toolkit/core/BRVLogLayer.h"
#include "toolkit/core/ZOrder.h"

namespace brv {

using namespace engine;

namespace {

BRVLogLayer& layerOf(Scene& scene) {
    auto* layer = dynamic_cast<BRVLogLayer*>(scene.getChildByName(BRVLogLayer::kName));
    if (!layer) {
        layer = scene.add<BRVLogLayer>(kTopmost);
        layer->setName(BRVLogLayer::kName);
    }
    return *layer;
}

void logInColor(const std::string& text, Color4 color, bool onScreen) {
    engine::log(text);
    if (onScreen)
        BRVLog::getInstance().log(text, color);
}

} // namespace

void brvlog(const std::string& text, bool onScreen) {
    engine::log(text);
    if (onScreen)
        BRVLog::getInstance().log(text);
}

void brvlog(int value, bool onScreen) {
    brvlog(format("%d", value), onScreen);
}

void brvlog(double value, bool onScreen) {
    brvlog(format("%.2f", value), onScreen);
}

void brvlog(Vec2 point, bool onScreen) {
    brvlog(format("%.2f : %.2f", point.x, point.y), onScreen);
}

void brvlog(Size size, bool onScreen) {
    brvlog(Vec2{size.width, size.height}, onScreen);
}

void brvlog(const Rect& rect, bool onScreen) {
    brvlog(format("%.2f : %.2f -- %.2f : %.2f", rect.minX(), rect.minY(), rect.maxX(), rect.maxY()), onScreen);
}

void brvlog(Color3 color, bool onScreen) {
    brvlog(withAlpha(color), onScreen);
}

void brvlog(Color4 color, bool onScreen) {
    logInColor(format("%d : %d : %d : %d", color.r, color.g, color.b, color.a), color, onScreen);
}

void brvlog(const Color4F& color, bool onScreen) {
    logInColor(format("%.2f : %.2f : %.2f : %.2f", color.r, color.g, color.b, color.a), color.toBytes(), onScreen);
}

BRVLog& BRVLog::getInstance() {
    static BRVLog instance;
    return instance;
}

void BRVLog::log(const std::string& text) {
    log(text, withAlpha(_color));
}

void BRVLog::log(const std::string& text, Color4 color) {
    Scene* scene = Director::getInstance().getRunningScene();
    // Without a running scene there is nothing to hold a layer, so the line is not shown later
    // either.
    if (!scene)
        return;
    BRVLogLayer& layer = layerOf(*scene);
    if (!_enabled)
        return;
    Label* line = layer.log(text);
    // The layer has already coloured the line from the settings; this puts the caller's colour in
    // its place.
    line->setColor(color.rgb());
    line->setOpacity(color.a);
}

} // namespace brv
