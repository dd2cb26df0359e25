/*
 * Decodes pictures, premultiplies their alpha and measures which part shows. Decoding ahead and
 * taking the pixels share one lock, so a second thread waits and then finds the work done. Pixels
 * from a file are moved out to the taker and decoded again when next needed, while the coverage is
 * measured once and kept.
 */
#include "engine/render/Texture.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <span>

namespace engine {

namespace {

Texture::Coverage measureCoverage(const Image& image) {
    const auto shows = [](Color4 pixel) { return pixel.a > 0; };
    std::ptrdiff_t left = image.width;
    std::ptrdiff_t right = 0;
    int top = image.height;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const auto row = std::span(image.pixels).subspan(static_cast<std::size_t>(y) * image.width, image.width);
        const auto first = std::ranges::find_if(row, shows);
        if (first == row.end())
            continue;
        left = std::min(left, first - row.begin());
        // One past the last showing pixel: in a row of 8 with pixels 2 to 5 showing, left is 2,
        // right is 6 and the width 4.
        right = std::max(right, row.rend() - std::find_if(row.rbegin(), row.rend(), shows));
        top = std::min(top, y);
        bottom = y + 1;
    }
    // No row showed anything, and the starting bounds would give a negative size.
    if (bottom == 0)
        return {};
    return {{{static_cast<float>(left), static_cast<float>(top)},
             {static_cast<float>(right - left), static_cast<float>(bottom - top)}},
            std::ranges::all_of(image.pixels, [](Color4 pixel) { return pixel.a == 255; })};
}

} // namespace

std::shared_ptr<Texture> Texture::decode(std::string_view bytes) {
    std::optional<Image> image = Image::decode(bytes);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

Texture::Texture(std::string name, std::string path, PixelSize size)
    : _name(std::move(name)), _path(std::move(path)), _size(size) {}

Texture::Texture(Image image) : _size{image.width, image.height} {
    adopt(std::move(image));
}

Texture::Texture(PixelSize pixels)
    : _size(pixels), _format(Format::Coverage), _pixels{pixels.width, pixels.height, {}} {
    // Set at once, or `decodeAhead` would try to read a file that a canvas does not have.
    _coverage = Coverage{{{}, size()}};
}

std::size_t Texture::bytes() const {
    return _format == Format::Coverage ? static_cast<std::size_t>(_size.width) * _size.height : _size.bytes();
}

void Texture::decodeAhead() {
    const std::lock_guard lock(_decoding);
    if (!_coverage || (_expected && _pixels.pixels.empty()))
        decodeFile();
}

Image Texture::takePixels() {
    const std::lock_guard lock(_decoding);
    // Without a file the pixels could not be had again, so the taker gets a copy.
    if (!canReload())
        return _pixels;
    _expected = false;
    if (_pixels.pixels.empty())
        decodeFile();
    return std::exchange(_pixels, {});
}

const Texture::Coverage& Texture::learnCoverage() {
    decodeAhead();
    // Read without the lock, which works because `adopt` never writes a coverage that is already
    // set.
    _knownCoverage = _coverage;
    return *_knownCoverage;
}

void Texture::decodeFile() {
    std::optional<Image> image = Image::decode(files::read(_path).value_or(""));
    if (!image)
        log("Cannot decode the picture " + _name);
    // A failed decode leaves one transparent pixel, so the coverage is still set, with nothing
    // visible.
    adopt(image ? std::move(*image) : Image{1, 1, {Color4{0, 0, 0, 0}}});
}

void Texture::adopt(Image image) {
    _pixels = std::move(image);
    _pixels.premultiplyAlpha();
    if (!_coverage)
        _coverage = measureCoverage(_pixels);
}

} // namespace engine
