/*
 * Renders the engine's mix offline so that a test can measure it, and writes the tones for it to
 * play. `listen` turns seconds into frames, renders them and splits the result into two sides,
 * whose loudness is a root mean square. The engine's audio runs from the constructor to the
 * destructor.
 */
#include "support/Speakers.h"

#include "engine/audio/Audio.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace test {

namespace {

// Rounds, as a float product may fall just short of a whole frame: 0.03 seconds are 1323 frames.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Speakers::kFramesPerSecond));
}

} // namespace

Speakers::Speakers() {
    engine::audio::startOffline(kFramesPerSecond);
}

Speakers::~Speakers() {
    engine::audio::shutDown();
}

Speakers::Recording Speakers::listen(float seconds) {
    const std::vector<float> mix = engine::audio::render(framesIn(seconds));
    Recording recording;
    // Left and right samples alternate, so indices 0 and 1 make up the first frame.
    for (std::size_t i = 0; i < mix.size(); ++i)
        (i % 2 == 0 ? recording.left : recording.right).push_back(mix[i]);
    return recording;
}

float Speakers::Recording::loudness() const {
    return loudnessOf({loudnessOf(left), loudnessOf(right)});
}

float loudnessOf(const std::vector<float>& samples) {
    // The sum runs in double because it starts from 0.0. There must be samples, as 0 / 0 would
    // give NaN.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void writeTone(const std::string& path, Tone tone) {
    std::vector<double> samples;
    for (int frame = 0; frame < framesIn(tone.seconds); ++frame) {
        const double turns = double{tone.hertz} * frame / Speakers::kFramesPerSecond;
        // Every channel of a frame gets the same value.
        samples.insert(samples.end(), static_cast<std::size_t>(tone.channels),
                       0.25 * std::sin(2 * std::numbers::pi * turns));
    }

    SF_INFO info{.samplerate = Speakers::kFramesPerSecond, .channels = tone.channels};
    info.format = path.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error("cannot write " + path);
    sf_write_double(file, samples.data(), std::ssize(samples));
    sf_close(file);
}

} // namespace test
