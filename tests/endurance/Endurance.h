#pragma once

#include "support/ChildProcess.h"

#include <sys/mman.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <new>
#include <string>

// What the endurance tests share. Each of them starts the game many times, every time in a process of its own, and
// draws all its chance from one seed, so that a failure can be played again:
//
//     TARNO_SEED=7 TARNO_LENGTH=1000000 build/sanitize/tests/endurance_tests --gtest_filter='RandomPlay.*'

namespace endurance {

/// TARNO_SEED, or 1.
std::uint32_t seed();
/// TARNO_LENGTH, or the size that suits every change. What it counts is up to the test.
int length(int modest);

/// Runs one life of the program, and returns whether it ended well: no exception, crash, leak or hang.
[[nodiscard]] bool survives(const std::function<void()>& life);

/// A value that child processes write and their parent reads, even after they have been killed.
template <class T>
class Shared {
public:
    Shared()
        : _value(new (::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T()) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { ::munmap(_value, sizeof(T)); }

    T* operator->() const { return _value; }
    T& operator*() const { return *_value; }

private:
    T* _value;
};

/// A temporary folder that outlasts the processes which use it.
class Folder {
public:
    /// The content of each file, by name.
    using Files = std::map<std::string, std::string>;

    Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    const std::filesystem::path& path() const { return _path; }
    Files files() const;
    /// Leaves nothing else in the folder.
    void reset(const Files& files = {}) const;

private:
    std::filesystem::path _path;
};

void writeFile(const std::filesystem::path& path, const std::string& content);

} // namespace endurance
