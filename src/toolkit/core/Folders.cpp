/*
 * Tells what lies at a path and lists folders through POSIX calls. The three type tests share
 * isOfType, and the two filtered listings take their names from getDirectoryContents by way of
 * childNames. They glue names straight onto the folder's path, so the path must end with a slash
 * by then; withSlash sees to that.
 */
#include "toolkit/core/Folders.h"

#include <dirent.h>
#include <sys/stat.h>

namespace brv {

namespace {

bool isOfType(const std::string& path, mode_t type) {
    struct stat status {};
    // lstat describes a link itself, not its target, so a link to a folder is neither a directory
    // nor a file here. A path that cannot be examined gives false.
    return ::lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

std::string withSlash(const std::string& path) {
    return path.ends_with('/') ? path : path + '/';
}

std::vector<std::string> childNames(const std::string& path) {
    std::vector<std::string> names = getDirectoryContents(path);
    // Without these two removals getFilesFromDirectory would enter "." again and again.
    std::erase(names, ".");
    std::erase(names, "..");
    return names;
}

} // namespace

bool isDirectory(const std::string& path) {
    return isOfType(path, S_IFDIR);
}

bool isDirectoryLink(const std::string& path) {
    return isOfType(path, S_IFLNK);
}

bool isFile(const std::string& path) {
    return isOfType(path, S_IFREG);
}

std::vector<std::string> getDirectoryContents(const std::string& path) {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, just like one without entries.
    if (DIR* folder = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(folder))
            names.emplace_back(entry->d_name);
        ::closedir(folder);
    }
    return names;
}

std::vector<std::string> getDirectories(const std::string& path) {
    const std::string folder = withSlash(path);
    std::vector<std::string> names = childNames(folder);
    std::erase_if(names, [&](const std::string& name) { return !isDirectory(folder + name); });
    return names;
}

std::vector<std::string> getFilesFromDirectory(const std::string& path) {
    std::vector<std::string> files;
    getFilesFromDirectory(withSlash(path), files);
    return files;
}

void getFilesFromDirectory(const std::string& path, std::vector<std::string>& files) {
    for (const std::string& name : childNames(path)) {
        // Needs the closing slash: "a/" and "b" make "a/b". The recursive call adds the slash for
        // the next level.
        const std::string entry = path + name;
        if (isDirectory(entry))
            getFilesFromDirectory(entry + '/', files);
        else if (isFile(entry))
            files.push_back(entry);
    }
}

} // namespace brv
