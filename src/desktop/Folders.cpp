/*
 * Settles which folder the game reads its assets from and which one it saves in. Both answers come
 * from trying places in a fixed order, and when no place will do, an exception carries a text that
 * names what was tried. Only the search for the data folder reads the environment, and a folder
 * chosen by the caller skips that.
 */
#include "desktop/Folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "tarno-zuvir";

/// The XDG rules count a relative path as none.
std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path defaultDataFolder() {
    if (const auto dataHome = folderFromEnvironment("XDG_DATA_HOME"))
        return *dataHome / kFolderName;
    if (const auto home = folderFromEnvironment("HOME"))
        return *home / ".local/share" / kFolderName;
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

} // namespace

std::string findAssets() {
    // The link leads to the program's real file, so neither the working directory nor a symlink
    // used to start it matters.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    // From /usr/bin, a value of ../share/game would become /usr/share/game.
    const fs::path installed = (programFolder / TARNO_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {beside, installed})
        if (std::error_code ignored; fs::is_directory(folder / "files", ignored))
            return folder;
    throw std::runtime_error("cannot find the assets in " + beside.string() + " or " + installed.string());
}

std::string prepareDataFolder(const std::optional<std::string>& chosen) {
    const fs::path folder = chosen ? fs::path(*chosen) : defaultDataFolder();
    // Making the folder, looking into it and testing access all report here, so one check covers
    // them. An empty folder must be writable too, as it has no saves to play from.
    std::error_code error;
    fs::create_directories(folder, error);
    // Saves that can only be read are still worth playing from; the log tells of each write that fails.
    if (!error && ::access(folder.c_str(), R_OK | X_OK | (fs::is_empty(folder, error) ? W_OK : 0)) != 0)
        error.assign(errno, std::generic_category());
    if (error)
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": " + error.message());
    return folder;
}

} // namespace desktop
