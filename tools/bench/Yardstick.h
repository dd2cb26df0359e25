#pragma once

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace bench {

/// A frame of four full-screen blended pictures: the unit for the cost of drawing, which holds on any machine.
class Yardstick {
public:
    void draw() {
        const engine::Rect screen{{}, kScreen.toSize()};
        _renderer.begin(kScreen);
        for (int i = 0; i < 4; ++i)
            _renderer.drawPicture({}, screen, _veil, screen, {});
        engine::Gpu::getInstance().drawFrame(_renderer.drawList(), kScreen);
        engine::Gpu::getInstance().finish();
    }

private:
    static constexpr engine::PixelSize kScreen{720, 1280};

    engine::Renderer _renderer;
    std::shared_ptr<engine::Texture> _veil = std::make_shared<engine::Texture>(
        engine::Image{kScreen.width, kScreen.height,
                      std::vector<engine::Color4>(std::size_t{kScreen.width} * kScreen.height, {90, 140, 200, 128})});
};

} // namespace bench
