/*
 * Pulls float samples out of a sound file through libsndfile. The constructor leaves the handle
 * null when the file does not open or has more than two channels, and `read` relies on it being
 * set.
 */
#include "engine/audio/Decoder.h"

#include <sndfile.h>

namespace engine {

Decoder::Decoder(const std::string& path) : _file(nullptr, sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(path.c_str(), SFM_READ, &info));
    _channels = info.channels;
    _framesPerSecond = info.samplerate;
    if (_channels > 2)
        _file.reset();
}

std::size_t Decoder::read(std::span<float> samples, bool loop) {
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        // This call counts single samples, not frames, and takes only a multiple of the channel
        // count, so the span's size must be one.
        const sf_count_t count = sf_read_float(_file.get(), &samples[filled], std::ssize(samples.subspan(filled)));
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (!loop || justRewound || sf_seek(_file.get(), 0, SEEK_SET) < 0)
            break;
        // A file without a single sample must not keep us here for ever.
        justRewound = count <= 0;
    }
    return filled;
}

} // namespace engine
