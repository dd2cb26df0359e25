#pragma once

#include "engine/scene/Sprite.h"

namespace brv {

/// Empty for a missing file.
std::vector<std::uint8_t> read_bytes(const std::string& path);

/// The picture in a file that is stored under the additive scrambler. Null when the file is missing or the key wrong.
std::shared_ptr<engine::Texture> decryptedTexture(const std::string& path, const std::string& key);
engine::Sprite* decryptedSprite(const std::string& path, const std::string& key);

} // namespace brv
