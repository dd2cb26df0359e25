#pragma once

#include "Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace bench {

inline double peakMegabytes(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// What it costs a program to get from its launch to its first frame.
struct FirstFrame {
    /// `command` is a path and its arguments. Like the other benchmarks, the program draws off screen.
    static FirstFrame of(std::vector<const char*> command) {
        command.push_back(nullptr);
        const std::filesystem::path probe = TARNO_FIRST_FRAME_PROBE;
        const Stopwatch stopwatch;
        const pid_t program = ::fork();
        if (program == 0) {
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            // LD_PRELOAD cannot hold a path with a space in it.
            ::setenv("LD_LIBRARY_PATH", probe.parent_path().c_str(), 1);
            ::setenv("LD_PRELOAD", probe.filename().c_str(), 1);
            ::execv(command[0], const_cast<char* const*>(command.data()));
            ::_exit(EXIT_FAILURE);
        }

        int status = 0;
        if (program < 0 || ::waitpid(program, &status, WUNTRACED) != program || !WIFSTOPPED(status))
            throw std::runtime_error(std::string(command[0]) + " showed no frame");
        const double elapsed = stopwatch.milliseconds();

        rusage usage{};
        ::kill(program, SIGKILL);
        ::wait4(program, nullptr, 0, &usage);
        return {elapsed, peakMegabytes(usage)};
    }

    static FirstFrame ofBareWindow() { return of({TARNO_BARE_WINDOW}); }

    double milliseconds;
    /// The peak of its resident memory.
    double megabytes;
};

} // namespace bench
