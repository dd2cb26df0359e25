#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace engine {

class Stream;

/// An open sound device and the streams that play on it. A thread of its own feeds them, so that no frame of the
/// game, however slow, can starve one.
class Output {
public:
    static constexpr int kChannels = 2;

    /// Null while there is only silence.
    static std::unique_ptr<Output>& current();

    // Each gives null when it fails.
    static std::unique_ptr<Output> openDevice();
    static std::unique_ptr<Output> openOffline(int framesPerSecond);

    ~Output();

    /// Keeps the stream, and feeds it, until it has finished.
    void add(std::shared_ptr<Stream> stream);
    void setSuspended(bool suspended);
    /// For an offline output only.
    void render(std::span<float> samples);

private:
    Output() = default;

    void feedUntilStopped(const std::stop_token& stop);
    void feedStreams();

    bool _offline = false;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::vector<std::shared_ptr<Stream>> _streams;
    bool _suspended = false;

    std::jthread _feeder;
};

} // namespace engine
