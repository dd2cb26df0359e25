#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. A name is either an absolute path, or an asset: that is looked for in each search path in turn,
/// then in the asset root itself.
namespace engine::files {

void setAssetRoot(const std::string& folder);
/// Ends with a slash.
const std::string& assetRoot();

/// Folders relative to the asset root, in the order in which they are tried.
void setSearchPaths(std::vector<std::string> folders);

void setWritablePath(const std::string& folder);
/// The folder for saves. Ends with a slash.
const std::string& writablePath();

/// Whether a name that came from outside the program stays within the assets: relative, and without "..".
bool isAssetName(std::string_view name);

/// The absolute path of the file or folder, or an empty text when there is none.
std::string fullPath(const std::string& name);

/// Whether the name leads to a file.
bool exists(const std::string& name);

std::optional<std::string> read(const std::string& name);

/// All or nothing: after a failure, a crash or a power cut the file is the whole old one or the whole new one.
/// A failure is logged with its reason.
[[nodiscard]] bool write(const std::string& path, std::string_view content);

bool remove(const std::string& path);

} // namespace engine::files
