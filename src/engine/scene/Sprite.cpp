/*
 * Draws a part of a texture, or a filled quad when there is none. Both the constructors and a
 * change of texture lead to `setTextureRect`, which sets the content size along with the part
 * shown.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(kCentreAnchor);
}

Sprite::Sprite(const std::string& file) : Sprite() {
    setTexture(file);
}

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setTexture(const std::string& file) {
    setTexture(file.empty() ? nullptr : TextureCache::getInstance().get(file));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
    setTextureRect({{}, _texture ? _texture->size() : Size{}});
}

void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    // Names the base version, so an override in a derived class is not called.
    Node::setContentSize(rect.size);
}

void Sprite::expectOnScreen() const {
    if (_texture)
        Gpu::expect(_texture);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    // The box follows the content size, so a later `setContentSize` stretches the same part of the
    // picture.
    const Rect box{{}, getContentSize()};
    if (_texture)
        renderer.drawPicture(state.transform, box, _texture, _textureRect, state.color);
    else if (_textureRect.size != Size{})
        renderer.fillRect(state.transform, box, state.color);
}

} // namespace engine
