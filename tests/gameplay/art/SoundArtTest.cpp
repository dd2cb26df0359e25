#include "engine/audio/Decoder.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace engine;
using namespace test;

namespace {

using SoundArtTest = EngineTest;

/// The sounds that play round and round: the tunes and the mountains' ambiences.
bool loops(const std::string& name) {
    return name.starts_with("msc_") || name.starts_with("sfx_amb_");
}

std::vector<float> samplesOf(const std::string& path, int& channels) {
    Decoder decoder(path);
    if (!decoder)
        return {};
    channels = decoder.channels();
    std::vector<float> all;
    std::vector<float> piece(4096 * static_cast<std::size_t>(channels));
    while (const std::size_t filled = decoder.read(piece, /*loop=*/false))
        all.insert(all.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(filled));
    return all;
}

/// The largest change of any channel from one frame to the next.
float stepBetween(const float* frame, const float* next, int channels) {
    float step = 0;
    for (int channel = 0; channel < channels; ++channel)
        step = std::max(step, std::abs(next[channel] - frame[channel]));
    return step;
}

} // namespace

TEST_F(SoundArtTest, NoSoundClipsAndEveryLoopJoinsWithoutAJump) {
    // A ceiling below full scale, since decoding can overshoot what was encoded.
    const float ceiling = std::pow(10.0f, -1.0f / 20);
    // A seam may be as steep as a lively moment of the sound, not a click above it.
    constexpr float kSteepestSeamAgainstTypicalStep = 3;

    int loopsSeen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files::fullPath("files/sounds"))) {
        const std::string name = entry.path().stem().string();
        int channels = 0;
        const std::vector<float> samples = samplesOf(entry.path().string(), channels);
        ASSERT_FALSE(samples.empty()) << name;

        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        EXPECT_LE(peak, ceiling) << name;

        if (!loops(name))
            continue;
        ++loopsSeen;
        const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
        double squares = 0;
        for (std::size_t frame = 0; frame + 1 < frames; ++frame) {
            const float step = stepBetween(&samples[frame * channels], &samples[(frame + 1) * channels], channels);
            squares += double(step) * step;
        }
        const float typical = static_cast<float>(std::sqrt(squares / double(frames - 1)));
        const float seam = stepBetween(&samples[(frames - 1) * channels], samples.data(), channels);
        EXPECT_LE(seam, kSteepestSeamAgainstTypicalStep * typical) << name;
    }
    EXPECT_EQ(loopsSeen, 11);
}
