#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class Texture;

/// Decodes pictures on a thread of its own, so that most are ready by the time they first come into view.
class Prefetcher {
public:
    Prefetcher();

    void request(const std::shared_ptr<Texture>& texture);
    /// The next texture that has been decoded and is still wanted, or null.
    std::shared_ptr<Texture> takeFinished();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::size_t bytes;
    };

    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Entry> _waiting;
    std::deque<Entry> _finished;
    std::size_t _finishedBytes = 0;
    /// Last, so that it is stopped before the rest goes.
    std::jthread _thread;
};

} // namespace engine
