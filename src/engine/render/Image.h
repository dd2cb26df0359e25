#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// Of a picture of this size.
    constexpr std::size_t bytes() const { return sizeof(Color4) * width * height; }
    constexpr bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    /// Reads the bytes of a PNG file.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of the picture in a file, from its header alone.
    static std::optional<PixelSize> measure(const std::string& path);

    /// Counted from the top left.
    Color4 at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

    void premultiplyAlpha();
    void unpremultiplyAlpha();

    /// A failure is logged.
    [[nodiscard]] bool savePng(const std::string& path) const;
};

/// How much of each pixel a shape covers, one byte a pixel, row by row from the top.
struct CoverageImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

} // namespace engine
