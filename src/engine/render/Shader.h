#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// A GL program that draws `Vertex` data.
class Shader {
public:
    /// `statements` are the body of the fragment shader, which can read `color`, `texCoord`, `picture` and `threshold`.
    explicit Shader(const std::string& statements);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Has the next draw calls read their vertices from the array that starts here.
    static void readFrom(const Vertex& first);
    void use(PixelSize target, float alphaThreshold);

private:
    unsigned _program;
    PixelSize _target;
    float _alphaThreshold = 0;
};

} // namespace engine
