#pragma once

#include "engine/render/Image.h"

namespace engine {

/// An off-screen target with a stencil, which takes all drawing for as long as it exists.
class Framebuffer {
public:
    /// Throws a `std::runtime_error` for a size that the graphics card cannot hold.
    explicit Framebuffer(PixelSize size);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer() { release(); }

    /// With straight alpha, as picture files have it.
    Image read() const;

private:
    void release();

    PixelSize _size;
    int _previous = 0;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _stencil = 0;
};

} // namespace engine
