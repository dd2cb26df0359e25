#pragma once

#include <string>

namespace engine {

/// Names a typeface. One that cannot be loaded is logged, and the system's default stands in for it.
struct Font {
    /// A font file among the assets.
    static Font file(std::string path) { return {std::move(path), false}; }
    /// The installed font that best matches a family name.
    static Font system(std::string family) { return {std::move(family), true}; }

    std::string name;
    bool isSystem = false;

    bool operator==(const Font&) const = default;
};

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

} // namespace engine
