#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Plays draw lists through OpenGL ES 2.
class Gpu {
public:
    /// Uses the host's GL context, or makes one that needs no display when there is none. Throws a
    /// `std::runtime_error` when that fails.
    static Gpu& getInstance();
    /// Frees everything on the graphics card. The host calls it before its context goes.
    static void shutDown();

    /// Has the picture decoded in the background, unless it is large. Does nothing while nothing draws.
    static void prefetch(const std::shared_ptr<Texture>& texture);
    /// The same for a picture of any size that is about to show.
    static void expect(const std::shared_ptr<Texture>& texture);

    ~Gpu();

    /// Draws a frame in the middle of the host's window, with black round it.
    void drawFrame(const DrawList& list, PixelSize window);
    /// Draws off screen and reads the pixels back. Throws a `std::runtime_error` for a size that the card cannot hold.
    Image drawToImage(const DrawList& list, Color4 background);
    /// Waits until everything is drawn.
    void finish();

    std::size_t textureBytes() const;

private:
    struct Resources;

    Gpu();

    void play(const DrawList& list, PixelSize surface, Color4 background);
    void draw(const Batch& batch, PixelSize target);

    std::unique_ptr<Resources> _resources;
};

} // namespace engine
