#pragma once

#include "engine/render/Image.h"

#include <span>

namespace desktop {

/// What the command line asks for.
struct Options {
    /// `arguments` start with the program's name. Throws a `std::invalid_argument` that says what is wrong with them.
    static Options parse(std::span<const char* const> arguments);

    /// When not empty, the help or the version, to be printed in place of playing.
    std::string reply;
    std::optional<engine::PixelSize> windowSize;
    std::optional<std::string> dataFolder;
    std::optional<std::string> settingsFile;
};

} // namespace desktop
