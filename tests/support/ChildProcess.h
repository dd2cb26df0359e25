#pragma once

#include <sys/types.h>

#include <functional>

namespace test {

/// Runs a function in a copy of this process: the way to start the game, with its singletons, more than once. The
/// calling process must not have made a harness.
class ChildProcess {
public:
    /// The function returns whether it succeeded; an exception is printed, and counts as failure.
    explicit ChildProcess(const std::function<bool()>& work);

    /// Waits for the end, and returns whether the function succeeded.
    [[nodiscard]] bool wait() const;
    /// Ends the process on the spot, as a power cut would.
    void kill() const;

private:
    pid_t _id;
};

} // namespace test
