/*
 * Forks this process, runs the given work in the copy and turns its result into an exit code for
 * the parent.
 */
#include "support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace test {

namespace {

bool succeeds(const std::function<bool()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return false;
    }
}

pid_t forkWithEmptyBuffers() {
    // Text still buffered would be copied by the fork and printed twice.
    std::fflush(nullptr);
    return ::fork();
}

} // namespace

ChildProcess::ChildProcess(const std::function<bool()>& work) : _id(forkWithEmptyBuffers()) {
    if (_id < 0)
        throw std::runtime_error("cannot start a process");
    // The child ends here and never returns to the caller.
    if (_id == 0)
        std::exit(succeeds(work) ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool ChildProcess::wait() const {
    int status = 0;
    // Death by a signal counts as failure.
    return ::waitpid(_id, &status, 0) == _id && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void ChildProcess::kill() const {
    ::kill(_id, SIGKILL);
    ::waitpid(_id, nullptr, 0);
}

} // namespace test
