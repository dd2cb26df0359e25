#pragma once

#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace engine {

/// Reads the samples of a mono or stereo sound file, a piece at a time.
class Decoder {
public:
    explicit Decoder(const std::string& path);

    /// Whether the file could be opened; nothing else may be asked if not.
    explicit operator bool() const { return _file != nullptr; }

    int channels() const { return _channels; }
    int framesPerSecond() const { return _framesPerSecond; }

    /// Fills `samples` with whole frames, going on from the start if `loop` is set. Returns how many it filled.
    std::size_t read(std::span<float> samples, bool loop);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    int _channels = 0;
    int _framesPerSecond = 0;
};

} // namespace engine
