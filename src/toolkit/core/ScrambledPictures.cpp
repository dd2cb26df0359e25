/*
 * Turns a scrambled file into bytes, a texture and a sprite, where a failure at one step passes on
 * as an empty or null result.
 */
#include "toolkit/core/ScrambledPictures.h"

#include "engine/core/Files.h"
#include "toolkit/core/AdditiveScrambler.h"

namespace brv {

using namespace engine;

std::vector<std::uint8_t> read_bytes(const std::string& path) {
    // A missing file and an empty one look alike from here on, and decryptedTexture returns null
    // when no bytes come out.
    const std::string content = files::read(path).value_or("");
    return {content.begin(), content.end()};
}

std::shared_ptr<Texture> decryptedTexture(const std::string& path, const std::string& key) {
    const std::vector<std::uint8_t> bytes = simple_decrypt(key, read_bytes(path));
    return bytes.empty() ? nullptr : Texture::decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

Sprite* decryptedSprite(const std::string& path, const std::string& key) {
    const std::shared_ptr<Texture> texture = decryptedTexture(path, key);
    return texture ? create<Sprite>(texture) : nullptr;
}

} // namespace brv
