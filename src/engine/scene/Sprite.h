#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, or a plain quad in the node's colour. Anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& file);
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// Takes the picture's size and keeps the scale. Without a picture the sprite has no size and draws nothing.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& getTexture() const { return _texture; }

    /// The part of the picture to show, in pixels from its top left; this becomes the content size. A sprite without a
    /// picture draws a plain quad of that size.
    void setTextureRect(const Rect& rect);

    /// Readies the picture in the background. A large one would otherwise hold up the frame in which it first shows.
    void expectOnScreen() const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _textureRect;
};

} // namespace engine
