/*
 * Keeps a sound's path and settings, and opens a fresh `Stream` for each playing. The `Output`
 * owns that stream, while the sound holds only a weak pointer, which expires once the output has
 * let go of it. Settings are therefore stored here first and passed on only if a stream is alive.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Output.h"
#include "engine/audio/Stream.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kSemitonesPerOctave = 12;
constexpr float kMaxSemitones = 2 * kSemitonesPerOctave;

// Clamping would let NaN through, as it fails every comparison; it becomes 0 instead.
float limited(float value, float low, float high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

} // namespace

std::unique_ptr<Sound> Sound::open(const std::string& name) {
    std::string path = files::fullPath(name);
    // The decoder is opened only as a trial and dropped at once; `play` opens its own.
    return std::unique_ptr<Sound>(files::exists(path) && Decoder(path) ? new Sound(std::move(path)) : nullptr);
}

Sound::Sound(std::string path) : _path(std::move(path)) {}

Sound::~Sound() {
    stop();
}

void Sound::play() {
    stop();
    const auto& output = Output::current();
    if (std::shared_ptr<Stream> stream = output ? Stream::open(_path) : nullptr) {
        _stream = stream;
        // Must come before the start, which already decodes the first buffer: a looping file
        // shorter than that buffer has to wrap within it.
        applySettings();
        stream->start();
        output->add(std::move(stream));
    }
}

void Sound::stop() {
    if (const auto stream = _stream.lock())
        stream->stop();
    _stream.reset();
}

bool Sound::isPlaying() const {
    const auto stream = _stream.lock();
    return stream && stream->isPlaying();
}

void Sound::setVolume(float volume) {
    _volume = limited(volume, 0, 1);
    if (const auto stream = _stream.lock())
        stream->setGain(_volume);
}

void Sound::setLooping(bool looping) {
    _looping = looping;
    applySettings();
}

void Sound::setPan(float pan) {
    _pan = limited(pan, -1, 1);
    applySettings();
}

void Sound::setPitchShift(float semitones) {
    _semitones = limited(semitones, -kMaxSemitones, kMaxSemitones);
    applySettings();
}

void Sound::applySettings() {
    if (const auto stream = _stream.lock()) {
        stream->setGain(_volume);
        stream->setLooping(_looping);
        stream->setPan(_pan);
        // Twelve semitones double the speed and -24 give a quarter of it.
        stream->setSpeed(std::exp2(_semitones / kSemitonesPerOctave));
    }
}

} // namespace engine
