#include "engine/audio/Decoder.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <span>

using namespace engine;
using namespace test;

namespace {

using SoundArtTest = EngineTest;

// A join is judged by how well the samples after it follow from those before, and back: a predictor fitted to the
// moments around it leaves an error, and a cut shows as a burst of error at the join.

/// Frames on each side of a join that it is judged against: 64 ms at 32 kHz, enough for the error around the join to be
/// a steady yardstick.
constexpr std::ptrdiff_t kNeighbourhoodFrames = 2048;
/// Samples from which the predictor guesses the next one: half a millisecond, enough to follow the colour of a noise or
/// a chord.
constexpr std::ptrdiff_t kPredictorOrder = 16;
/// Predictions on each side of a join that it spoils most; a cut shows at once and fades within these.
constexpr std::ptrdiff_t kSeamSamples = 6;
/// Power of a white noise, against the sound's, that the predictor is fitted as if it heard: 50 dB down, so that it
/// leans on no detail finer than the codec keeps.
constexpr double kFittedNoise = 1e-5;
/// Power of an error, against the sound's, that counts as none: 30 dB down, as much as the codec itself alters. In a
/// sound so smooth that the predictor follows it more closely, the codec's slight flaws at the file's start would
/// otherwise stand out as a cut.
constexpr double kUnheardError = 1e-3;
/// Error at a join against the error around it, allowed to every join: a lively moment of a sound, a drip or a pluck,
/// may be as abrupt.
constexpr double kAbruptestJoin = 2.8;
/// Joins of the file's start to moments picked at random, which show that the measure tells a cut from a seam.
constexpr int kCuts = 128;
/// Shares of those cuts that must be caught. A cut that happens to meet the start with the same level, slope and colour
/// is no jump, so not all of them can be, least in a bright noise.
constexpr double kCutsCaughtInEachLoop = 0.85;
constexpr double kCutsCaughtOverAll = 0.94;

/// The sounds that play round and round: the tunes and the mountains' ambiences.
bool loops(const std::string& name) {
    return name.starts_with("msc_") || name.starts_with("sfx_amb_");
}

/// A decoded sound: its frames one after the other, each with a sample for every channel.
struct Sound {
    std::vector<float> samples;
    std::ptrdiff_t channels = 0;

    std::ptrdiff_t frames() const { return std::ssize(samples) / channels; }
    float at(std::ptrdiff_t frame, std::ptrdiff_t channel) const { return samples[frame * channels + channel]; }
};

Sound soundOf(const std::string& path) {
    Decoder decoder(path);
    if (!decoder)
        return {};
    Sound sound{.channels = decoder.channels()};
    std::vector<float> piece(4096 * static_cast<std::size_t>(sound.channels));
    while (const std::size_t filled = decoder.read(piece, /*loop=*/false))
        sound.samples.insert(sound.samples.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(filled));
    return sound;
}

/// The filter whose output is the error of predicting each sample of `signal` from the ones before it, fitted to the
/// signal by Levinson's recursion on its autocorrelation. It starts with 1; empty for silence.
std::vector<double> predictionErrorFilter(std::span<const double> signal) {
    const std::ptrdiff_t size = std::ssize(signal);
    std::vector<double> windowed(signal.begin(), signal.end());
    for (std::ptrdiff_t index = 0; index < size; ++index)
        windowed[index] *= 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (double(index) + 0.5) / double(size));
    std::vector<double> correlation(kPredictorOrder + 1);
    for (std::ptrdiff_t lag = 0; lag <= kPredictorOrder; ++lag)
        for (std::ptrdiff_t index = lag; index < size; ++index)
            correlation[lag] += windowed[index] * windowed[index - lag];
    correlation[0] *= 1 + kFittedNoise;
    if (correlation[0] == 0)
        return {};

    std::vector<double> filter(kPredictorOrder + 1);
    filter[0] = 1;
    double error = correlation[0];
    for (std::ptrdiff_t order = 1; order <= kPredictorOrder; ++order) {
        double leftOver = 0;
        for (std::ptrdiff_t tap = 0; tap < order; ++tap)
            leftOver += filter[tap] * correlation[order - tap];
        const double reflection = -leftOver / error;
        const std::vector<double> before = filter;
        for (std::ptrdiff_t tap = 1; tap <= order; ++tap)
            filter[tap] = before[tap] + reflection * before[order - tap];
        error *= 1 - reflection * reflection;
    }
    return filter;
}

/// The error of predicting each sample of `signal` from the ones before it (`direction` 1) or after it (-1); zero
/// within the predictor's reach of either end.
std::vector<double> predictionErrors(std::span<const double> signal, std::span<const double> filter, int direction) {
    const std::ptrdiff_t size = std::ssize(signal);
    std::vector<double> errors(size);
    for (std::ptrdiff_t index = kPredictorOrder; index < size - kPredictorOrder; ++index)
        for (std::ptrdiff_t tap = 0; tap <= kPredictorOrder; ++tap)
            errors[index] += filter[tap] * signal[index - direction * tap];
    return errors;
}

double square(double value) {
    return value * value;
}

/// How abruptly the sound would go on from just before frame `cut` into its first frame: the error of predicting the
/// samples next to the join, from either side, against the error elsewhere around it, or against an unheard error where
/// that is larger. About 1 where the sound goes on as it was; the most abrupt of the channels.
double abruptnessOfJoin(const Sound& sound, std::ptrdiff_t cut) {
    constexpr std::ptrdiff_t join = kNeighbourhoodFrames;
    constexpr std::ptrdiff_t size = 2 * kNeighbourhoodFrames;
    double abruptest = 0;
    for (std::ptrdiff_t channel = 0; channel < sound.channels; ++channel) {
        std::vector<double> around(size);
        for (std::ptrdiff_t index = 0; index < size; ++index)
            around[index] = index < join ? sound.at(cut - join + index, channel) : sound.at(index - join, channel);
        const std::vector<double> filter = predictionErrorFilter(around);
        if (filter.empty())
            continue;
        const std::vector<double> forwards = predictionErrors(around, filter, 1);
        const std::vector<double> backwards = predictionErrors(around, filter, -1);

        // Forwards into the samples just after the join, backwards into those just before it.
        double atJoin = 0;
        for (std::ptrdiff_t step = 0; step < kSeamSamples; ++step)
            atJoin += square(forwards[join + step]) + square(backwards[join - 1 - step]);
        // Elsewhere, no prediction reaches across the join.
        double elsewhere = 0;
        double power = 0;
        for (std::ptrdiff_t index = kPredictorOrder; index < size - kPredictorOrder; ++index) {
            if (std::abs(index - join) > kPredictorOrder)
                elsewhere += square(forwards[index]) + square(backwards[index]);
            power += square(around[index]);
        }
        constexpr auto elsewhereCount = double(2 * (size - 4 * kPredictorOrder - 1));
        constexpr auto powerCount = double(size - 2 * kPredictorOrder);
        const double yardstick = std::max(elsewhere / elsewhereCount, kUnheardError * power / powerCount);
        abruptest = std::max(abruptest, std::sqrt(atJoin / (2 * kSeamSamples) / yardstick));
    }
    return abruptest;
}

} // namespace

TEST_F(SoundArtTest, NoSoundClipsAndEveryLoopJoinsWithoutAJump) {
    // A ceiling below full scale, since decoding can overshoot what was encoded.
    const float ceiling = std::pow(10.0f, -1.0f / 20);

    int loopsSeen = 0;
    int cutsCaught = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files::fullPath("files/sounds"))) {
        const std::string name = entry.path().stem().string();
        const Sound sound = soundOf(entry.path().string());
        ASSERT_FALSE(sound.samples.empty()) << name;

        float peak = 0;
        for (const float sample : sound.samples)
            peak = std::max(peak, std::abs(sample));
        EXPECT_LE(peak, ceiling) << name;

        if (!loops(name))
            continue;
        ++loopsSeen;
        ASSERT_GT(sound.frames(), 4 * kNeighbourhoodFrames) << name;

        // The seam is held against cuts at random moments, which the measure must mostly catch.
        std::seed_seq seed(name.begin(), name.end());
        std::mt19937 chance(seed);
        std::uniform_int_distribution<std::ptrdiff_t> moment(kNeighbourhoodFrames,
                                                             sound.frames() - kNeighbourhoodFrames);
        std::vector<double> cuts(kCuts);
        for (double& cut : cuts)
            cut = abruptnessOfJoin(sound, moment(chance));

        const double seam = abruptnessOfJoin(sound, sound.frames());
        EXPECT_LE(seam, kAbruptestJoin) << name;
        const auto caught = std::ranges::count_if(cuts, [](double cut) { return cut > kAbruptestJoin; });
        EXPECT_GE(double(caught), kCutsCaughtInEachLoop * kCuts) << name;
        cutsCaught += static_cast<int>(caught);
    }
    EXPECT_EQ(loopsSeen, 11);
    EXPECT_GE(double(cutsCaught), kCutsCaughtOverAll * kCuts * loopsSeen);
}
