/*
 * Keeps one shared texture for each name, measuring the file at once and asking for its pixels
 * ahead of use. A name that failed stays as a null entry, so each request tries it again but only
 * the first logs.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    const auto [entry, isNew] = _textures.try_emplace(name);
    if (entry->second)
        return entry->second;

    const std::string path = files::fullPath(name);
    if (const std::optional<PixelSize> size = Image::measure(path)) {
        entry->second = std::make_shared<Texture>(name, path, *size);
        Gpu::prefetch(entry->second);
    } else if (isNew) {
        log("Cannot load the picture " + name);
    }
    return entry->second;
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference; 0 is a name that failed.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

} // namespace engine
