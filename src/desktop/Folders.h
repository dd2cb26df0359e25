#pragma once

#include <optional>
#include <string>

/// Where the game's files are on this machine. Each function throws a `std::runtime_error` when there is no such place.
namespace desktop {

/// Beside the program, as in a build folder, or else where it was installed.
std::string findAssets();

/// The folder for saves, made if need be: the chosen one, or else the game's own in the XDG data folder.
std::string prepareDataFolder(const std::optional<std::string>& chosen);

} // namespace desktop
