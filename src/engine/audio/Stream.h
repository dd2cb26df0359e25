#pragma once

#include "engine/audio/Decoder.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

/// One playing of a file: a voice of the output, and the short queue of buffers that the decoder keeps filled.
/// The feeder thread calls `feed`; the game thread calls the rest.
class Stream {
public:
    /// Null when the file cannot be read or every voice is taken.
    static std::shared_ptr<Stream> open(const std::string& path);
    ~Stream();

    /// Decodes only one buffer, to be quick; the feeder does the rest.
    void start();
    void feed();
    void stop();
    bool isPlaying() const;

    void setGain(float gain);
    void setPan(float pan);
    void setSpeed(float factor);
    void setLooping(bool looping) { _looping = looping; }

private:
    /// With buffers of 0.1 s, the feeder may be held up for half a second before anything is heard of it.
    static constexpr int kBufferCount = 6;

    Stream(Decoder decoder, unsigned source);

    bool queueNext();
    int query(int property) const;

    std::mutex _mutex;
    Decoder _decoder;
    unsigned _source;
    std::array<unsigned, kBufferCount> _buffers{};
    std::vector<unsigned> _spareBuffers;
    std::vector<float> _samples;

    std::atomic<bool> _looping = false;
    /// The decoder has nothing more to give.
    std::atomic<bool> _drained = false;
    std::atomic<bool> _stopped = false;
};

} // namespace engine
