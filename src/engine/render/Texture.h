#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

/// A picture to draw with. It is a light handle: a file is not decoded until it is about to be drawn, and the graphics
/// card may drop the pixels and ask for them again.
class Texture {
public:
    /// What the pixels allow the renderer to skip.
    struct Coverage {
        /// The part that is not fully transparent, in pixels from the top left.
        Rect visible;
        bool opaque = false;
    };

    /// How the graphics card keeps the pixels.
    enum class Format {
        /// Red, green, blue and alpha, premultiplied.
        Color,
        /// One byte a pixel of coverage, drawn as premultiplied white, which is all that glyphs need.
        Coverage,
    };

    /// Coverage to be laid over a part of a canvas.
    struct Patch {
        int left = 0;
        int top = 0;
        CoverageImage image;
    };

    /// Null when the bytes are not a picture.
    static std::shared_ptr<Texture> decode(std::string_view bytes);

    /// The picture in the file at the absolute `path`. `TextureCache` makes these.
    Texture(std::string name, std::string path, PixelSize size);
    explicit Texture(Image image);
    /// A canvas of coverage, whose pixels are undefined until they are painted.
    explicit Texture(PixelSize pixels);

    /// The name it was asked for by, such as "ui/ui_gem.png"; empty when it did not come from a file.
    const std::string& name() const { return _name; }
    Size size() const { return _size.toSize(); }
    Format format() const { return _format; }
    /// On the graphics card, without mipmaps.
    std::size_t bytes() const;

    /// Decodes the picture the first time.
    const Coverage& coverage() { return _knownCoverage ? *_knownCoverage : learnCoverage(); }
    /// Decodes the picture if that has never been done, or its pixels are expected again. Any thread may call this.
    void decodeAhead();
    /// Says that `takePixels` will soon be called.
    void expect() { _expected = true; }
    /// The pixels, with premultiplied alpha. The texture keeps no copy of what it can read again.
    Image takePixels();
    bool canReload() const { return !_path.empty(); }

    void paint(Patch patch) { _patches.push_back(std::move(patch)); }
    std::vector<Patch> takePatches() { return std::exchange(_patches, {}); }

private:
    const Coverage& learnCoverage();
    void decodeFile();
    void adopt(Image image);

    std::string _name;
    std::string _path;
    PixelSize _size;
    Format _format = Format::Color;
    /// The game thread's own copy, which it reads without locking.
    std::optional<Coverage> _knownCoverage;
    std::vector<Patch> _patches;

    std::atomic<bool> _expected = false;
    std::mutex _decoding;
    Image _pixels;
    std::optional<Coverage> _coverage;
};

} // namespace engine
