#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Texture;

/// Gives everything that shows the same picture file the same texture.
class TextureCache {
public:
    static TextureCache& getInstance();

    /// Null when the file is missing or is no picture, which is logged the first time.
    std::shared_ptr<Texture> get(const std::string& name);

    /// Makes the next `get` read the file again, for a picture that the game has just written.
    void forget(const std::string& name) { _textures.erase(name); }
    void removeUnused();

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace engine
