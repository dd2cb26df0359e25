#pragma once

#include "engine/core/Callback.h"
#include "engine/core/RefCounted.h"
#include "engine/render/Image.h"

namespace engine {

class Node;

/// A picture taken of a node, off screen.
class RenderTexture : public RefCounted {
public:
    RenderTexture(int width, int height) : _size{width, height} {}

    /// Draws the node now, on a transparent ground, with its own transform but not those of its parents.
    void capture(Node& node);
    /// What was captured; empty when that failed.
    const Image& getImage() const { return _image; }

    /// Writes a PNG into the writable folder in the next step, then calls back with its full path. After a failure,
    /// which is logged, the path is empty.
    void saveToFile(const std::string& fileName, Callback<RenderTexture*, const std::string&> onSaved);

private:
    PixelSize _size;
    Image _image;
};

} // namespace engine
