/*
 * Finds, reads and safely replaces whole files. `exists` and `read` resolve their name through
 * `fullPath`, which tries the search paths and then the asset root; `write` and `remove` take the
 * path just as it is given. The folders are plain globals without a lock, so set them before other
 * threads look anything up.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::files {

namespace {

namespace fs = std::filesystem;

std::string gAssetRoot = "./";
std::string gWritablePath = "./";
std::vector<std::string> gSearchPaths;

std::string asFolder(const std::string& path) {
    // Joining an empty name adds the final slash: with /game as the working folder, "a/../data"
    // becomes "/game/data/".
    return (fs::absolute(path) / "").lexically_normal().string();
}

// True for folders as well, unlike `isFile`.
bool isPresent(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool isFile(const std::string& path) {
    // Taking an error code keeps the check from throwing when the path cannot be examined.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        // The system may store only part of the content, so the loop goes on with the rest, and
        // tries again after an interrupting signal.
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool writeSynced(const std::string& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    // The content must reach the disk before `write` renames the draft, or a power cut could leave
    // the new name on an incomplete file.
    const bool stored = writeAll(file, content) && ::fsync(file) == 0;
    // Closing comes first in the condition, so that the descriptor is released even when storing
    // failed.
    return ::close(file) == 0 && stored;
}

} // namespace

void setAssetRoot(const std::string& folder) {
    gAssetRoot = asFolder(folder);
}

const std::string& assetRoot() {
    return gAssetRoot;
}

void setSearchPaths(std::vector<std::string> folders) {
    gSearchPaths = std::move(folders);
}

void setWritablePath(const std::string& folder) {
    gWritablePath = asFolder(folder);
}

const std::string& writablePath() {
    return gWritablePath;
}

// Compares whole path components, so "a..b" passes and "a/../b" does not. A zero character is
// refused because system calls would end the name there.
bool isAssetName(std::string_view name) {
    const fs::path path(name);
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::string fullPath(const std::string& name) {
    if (name.empty())
        return {};
    if (name.front() == '/')
        return isPresent(name) ? name : "";

    // The first folder that has the name wins, so an earlier one can override both later ones and
    // the root.
    for (const std::string& folder : gSearchPaths)
        if (std::string path = (fs::path(gAssetRoot) / folder / name).string(); isPresent(path))
            return path;
    // Plain joining works because the root ends with a slash.
    const std::string path = gAssetRoot + name;
    return isPresent(path) ? path : "";
}

bool exists(const std::string& name) {
    return isFile(fullPath(name));
}

std::optional<std::string> read(const std::string& name) {
    const std::string path = fullPath(name);
    if (!isFile(path))
        return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool write(const std::string& path, std::string_view content) {
    // The draft lies in the same folder, since a rename replaces a file in one step only within
    // one file system.
    const std::string draft = path + ".tmp";
    if (writeSynced(draft, content) && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;

    // Logged before the clean-up, because a failing `remove` would overwrite errno.
    log(format("Cannot write %s: %s", path.c_str(), std::strerror(errno)));
    remove(draft);
    return false;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

} // namespace engine::files
