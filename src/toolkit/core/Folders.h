#pragma once

#include <string>
#include <vector>

// These look at the file system itself, not through the asset search paths, and never follow a symbolic link.

namespace brv {

bool isDirectory(const std::string& path);
bool isDirectoryLink(const std::string& path);
bool isFile(const std::string& path);

/// The names of all entries, "." and ".." among them.
std::vector<std::string> getDirectoryContents(const std::string& path);
/// The names of the folders directly inside.
std::vector<std::string> getDirectories(const std::string& path);

/// The paths of all regular files below the folder, at any depth.
std::vector<std::string> getFilesFromDirectory(const std::string& path);
/// The same for a path that ends with a slash, appending to `files`.
void getFilesFromDirectory(const std::string& path, std::vector<std::string>& files);

} // namespace brv
