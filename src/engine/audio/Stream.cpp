/*
 * Plays one file through an OpenAL source by passing a fixed set of buffers round: `queueNext`
 * fills a spare one from the decoder and queues it, and `feed` takes the played ones back. `start`
 * must queue the first buffer before feeding begins. A mutex keeps `start`, `feed` and `stop`
 * apart, as they share the decoder, the spare list and the source's state.
 */
#include "engine/audio/Stream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kBuffersPerSecond = 10;
}

std::shared_ptr<Stream> Stream::open(const std::string& path) {
    Decoder decoder(path);
    ALuint source = 0;
    if (decoder)
        alGenSources(1, &source);
    return std::shared_ptr<Stream>(source != 0 ? new Stream(std::move(decoder), source) : nullptr);
}

Stream::Stream(Decoder decoder, unsigned source) : _decoder(std::move(decoder)), _source(source) {
    alGenBuffers(kBufferCount, _buffers.data());
    _spareBuffers.assign(_buffers.begin(), _buffers.end());
    // A stereo file at 44100 frames per second gets 4410 frames, or 8820 samples. At least one
    // frame is needed, because a read into no space never looks short and the stream would never
    // count as drained.
    const int frames = std::max(_decoder.framesPerSecond() / kBuffersPerSecond, 1);
    _samples.resize(static_cast<std::size_t>(frames) * _decoder.channels());
}

Stream::~Stream() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBufferCount, _buffers.data());
}

void Stream::start() {
    const std::lock_guard lock(_mutex);
    if (queueNext())
        alSourcePlay(_source);
}

void Stream::feed() {
    const std::lock_guard lock(_mutex);
    // The feeder works from a copied list, so a stop can come just before this call; going on
    // would set the source playing again.
    if (_stopped)
        return;

    // Asked first: a voice that has run dry counts every buffer as played, even one queued afterwards.
    const bool ranDry = query(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(_source, 1, &_spareBuffers.emplace_back());

    bool queued = false;
    while (!_spareBuffers.empty() && queueNext())
        queued = true;
    // Only a source that ran dry is started, as playing one that is running would take it back to
    // the start of its queue.
    if (ranDry && queued)
        alSourcePlay(_source);
}

void Stream::stop() {
    const std::lock_guard lock(_mutex);
    _stopped = true;
    alSourceStop(_source);
}

bool Stream::isPlaying() const {
    // Until the file is drained, a source that ran dry still counts as playing, so the output
    // keeps it and feeds it again. This takes no lock, so it never waits for decoding.
    return !_stopped && (!_drained || query(AL_SOURCE_STATE) == AL_PLAYING);
}

void Stream::setGain(float gain) {
    alSourcef(_source, AL_GAIN, gain);
}

// Needs a pan from -1 to 1, or the root is NaN. At 0.6 the voice stands at (0.6, 0, -0.8), so its
// distance stays 1.
void Stream::setPan(float pan) {
    // The voice moves on a half circle in front of the listener. A stereo file follows it only when told to, and
    // then loses its width, so in the centre it goes straight to the speakers.
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, pan != 0 ? AL_TRUE : AL_AUTO_SOFT);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, pan != 0 ? AL_FALSE : AL_TRUE);
}

void Stream::setSpeed(float factor) {
    alSourcef(_source, AL_PITCH, factor);
}

bool Stream::queueNext() {
    // Reads before taking a spare buffer, so at the end of the file none is lost from the list.
    // The caller makes sure that there is a spare one.
    const std::size_t count = _decoder.read(_samples, _looping);
    _drained = count < _samples.size();
    if (count == 0)
        return false;

    const ALuint buffer = _spareBuffers.back();
    _spareBuffers.pop_back();
    alBufferData(buffer, _decoder.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, _samples.data(),
                 static_cast<ALsizei>(count * sizeof(float)), _decoder.framesPerSecond());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

int Stream::query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

} // namespace engine
