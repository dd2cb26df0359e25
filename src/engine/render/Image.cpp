#include "engine/render/Image.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <png.h>
#include <stb_image_write.h>

#include <memory>

namespace engine {

namespace {

constexpr int kChannels = 4;
/// More than graphics cards take; a header that claims more is damaged.
constexpr int kLongestSide = 8192;
/// Trying every PNG filter on every row takes several times as long, for a file that is hardly smaller.
constexpr int kPngFilterUp = 2;

static_assert(sizeof(Color4) == kChannels);

/// Frees what the reader holds, however it ends.
using PngReader = std::unique_ptr<png_image, decltype(&png_image_free)>;

/// The size that a started reader found, when a picture of it can be shown.
std::optional<PixelSize> plausibleSize(const png_image& png) {
    constexpr auto kLongest = static_cast<png_uint_32>(kLongestSide);
    if (png.width == 0 || png.height == 0 || png.width > kLongest || png.height > kLongest)
        return std::nullopt;
    return PixelSize{static_cast<int>(png.width), static_cast<int>(png.height)};
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const PngReader reader(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    const std::optional<PixelSize> size = plausibleSize(png);
    if (!size)
        return std::nullopt;

    // The rows go straight into the picture's own storage, so it never lies in memory twice.
    png.format = PNG_FORMAT_RGBA;
    Image image{size->width, size->height, std::vector<Color4>(static_cast<std::size_t>(size->width) * size->height)};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        return std::nullopt;
    return image;
}

std::optional<PixelSize> Image::measure(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const PngReader reader(&png, png_image_free);
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return std::nullopt;
    return plausibleSize(png);
}

void Image::premultiplyAlpha() {
    for (Color4& pixel : pixels)
        if (pixel.a != 255)
            pixel = pixel * Color4{pixel.a, pixel.a, pixel.a, 255};
}

void Image::unpremultiplyAlpha() {
    for (Color4& pixel : pixels) {
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        const auto restore = [gain = 255.f / pixel.a](float channel) { return toChannel(channel * gain); };
        pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
    }
}

bool Image::savePng(const std::string& path) const {
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    std::string file;
    stbi_write_force_png_filter = kPngFilterUp;
    if (pixels.empty() || !stbi_write_png_to_func(append, &file, width, height, kChannels, pixels.data(), 0)) {
        log("There is no picture to write to " + path);
        return false;
    }
    return files::write(path, file);
}

} // namespace engine
