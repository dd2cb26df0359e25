#pragma once

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance() {
        static TextureCache instance;
        return instance;
    }

    void removeUnused() {}
};

} // namespace engine
