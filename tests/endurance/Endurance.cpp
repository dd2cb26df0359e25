/*
 * Gives the endurance tests their settings from the environment, a child process to run a life in,
 * and a temporary folder that can be put back to a known state.
 */
#include "endurance/Endurance.h"

#include "engine/core/Files.h"
#include "support/Harness.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace endurance {

namespace {

/// Of real time. A life takes a few seconds at most, even under the sanitizers.
constexpr unsigned kHangSeconds = 240;

int setting(const char* name, int fallback) {
    // An unset variable gives the fallback; one that is set has to start with a number, as
    // std::stoi throws otherwise.
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

} // namespace

std::uint32_t seed() {
    return static_cast<std::uint32_t>(setting("TARNO_SEED", 1));
}

int length(int modest) {
    return setting("TARNO_LENGTH", modest);
}

bool survives(const std::function<void()>& life) {
    // The alarm is set in the child, where its signal by default ends a hung life, so the wait
    // below comes to an end.
    const test::ChildProcess process([&life] {
        ::alarm(kHangSeconds);
        life();
        return true;
    });
    return process.wait();
}

Folder::Folder() : _path(test::makeTemporaryFolder()) {}

Folder::~Folder() {
    // A test may have taken rights away, and without them the contents can't be removed.
    fs::permissions(_path, fs::perms::owner_all);
    fs::remove_all(_path);
}

Folder::Files Folder::files() const {
    Files found;
    for (const fs::path& file : fs::directory_iterator(_path))
        found[file.filename()] = engine::files::read(file).value();
    return found;
}

void Folder::reset(const Files& files) const {
    // Emptied first, so that files outside the given set go too.
    fs::remove_all(_path);
    fs::create_directory(_path);
    for (const auto& [name, content] : files)
        writeFile(_path / name, content);
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace endurance
