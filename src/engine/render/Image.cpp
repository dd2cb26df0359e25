#include "engine/render/Image.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <memory>

namespace engine {

namespace {

constexpr int kChannels = 4;
/// More than graphics cards take; a header that claims more is damaged.
constexpr int kLongestSide = 8192;
/// Trying every PNG filter on every row takes several times as long, for a file that is hardly smaller.
constexpr int kPngFilterUp = 2;

static_assert(sizeof(Color4) == kChannels);

bool isPlausible(PixelSize size) {
    return size.width > 0 && size.height > 0 && size.width <= kLongestSide && size.height <= kLongestSide;
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    PixelSize size;
    if (!stbi_info_from_memory(data, length, &size.width, &size.height, nullptr) || !isPlausible(size))
        return std::nullopt;

    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.width, &size.height, nullptr, kChannels), stbi_image_free);
    if (!decoded)
        return std::nullopt;
    const auto* first = reinterpret_cast<const Color4*>(decoded.get());
    return Image{size.width, size.height, {first, first + static_cast<std::ptrdiff_t>(size.width) * size.height}};
}

std::optional<PixelSize> Image::measure(const std::string& path) {
    PixelSize size;
    if (!stbi_info(path.c_str(), &size.width, &size.height, nullptr) || !isPlausible(size))
        return std::nullopt;
    return size;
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
