/*
 * Records a node into a draw list of its own, has `Gpu` play it off screen and keeps the pixels,
 * so that a later step can write them out.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <stdexcept>

namespace engine {

void RenderTexture::capture(Node& node) {
    Renderer renderer;
    renderer.begin(_size);
    node.visit(renderer);
    try {
        _image = Gpu::getInstance().drawToImage(renderer.drawList(), withAlpha(kBlack, 0));
    } catch (const std::runtime_error& error) {
        // Drops an earlier capture, which would otherwise pass for this one; without pixels,
        // `savePng` reports failure too.
        _image = {};
        log(std::string("Screenshot failed: ") + error.what());
    }
}

void RenderTexture::saveToFile(const std::string& fileName, Callback<RenderTexture*, const std::string&> onSaved) {
    Director::getInstance().scheduler().post(
        [self = Ref(this), path = files::writablePath() + fileName, onSaved = std::move(onSaved)] {
            // Writes what is held when this runs, so a `capture` made since the request counts.
            const bool saved = self->_image.savePng(path);
            TextureCache::getInstance().forget(path);
            onSaved(self, saved ? path : std::string());
        });
}

} // namespace engine
