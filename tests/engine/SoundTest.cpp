/*
 * Plays generated tones and judges them by what comes out: loudness, pitch and whether the sound
 * still counts as playing. SoundTest listens through test::Speakers, where listen() moves the
 * sound on by a given time and returns what was heard. SoundDeviceTest instead starts the real
 * audio layer with a chosen driver and waits in real time.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/Speakers.h"

#include <filesystem>
#include <thread>

using namespace engine;
using test::loudnessOf;

namespace {

// Writes the tone anew under the given name, so a test can reuse a name with other settings. The
// result is null if the file does not open.
std::unique_ptr<Sound> openTone(const std::string& name, test::Tone tone = {}) {
    test::writeTone(files::writablePath() + name, tone);
    return Sound::open(files::writablePath() + name);
}

// A wave crosses zero upwards once in each period, so one second of samples gives the frequency in
// hertz. Empty or silent input gives 0.
int risingCrossings(const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

class SoundTest : public test::EngineTest {
protected:
    test::Speakers speakers;
};

TEST_F(SoundTest, BothFormatsPlayToTheirEndAndAgainFromTheStart) {
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        SCOPED_TRACE(name);
        const auto sound = openTone(name, {.seconds = 2});
        ASSERT_TRUE(sound);
        // The second round replays the same object after it ended by itself, without opening it
        // again.
        for (int round = 0; round < 2; ++round) {
            sound->play();
            // With the 1 second below and the 0.3 after it, this makes 2.2 seconds, just past the
            // end of the 2 second tone.
            speakers.listen(0.9f);
            EXPECT_NEAR(risingCrossings(speakers.listen(1).left), 440, 2);
            EXPECT_TRUE(sound->isPlaying());
            speakers.listen(0.3f);
            EXPECT_FALSE(sound->isPlaying());
            EXPECT_LT(speakers.listen(0.1f).loudness(), 1e-4f);
        }
    }
}

TEST_F(SoundTest, ALoopHasNoGapEvenWhenSetAfterTheStart) {
    // A whole number of periods, and shorter than one buffer.
    const auto sound = openTone("loop.ogg", {.seconds = 0.08f, .hertz = 1000});
    sound->play();
    sound->setLooping(true);
    speakers.listen(0.02f);

    const float level = speakers.listen(0.02f).loudness();
    // Keeps the comparison below from passing on near silence.
    ASSERT_GT(level, 0.05f);
    // Each slice of a millisecond holds one full period, so its loudness is steady and a short gap
    // would pull it down. Two seconds cover 25 passes of the loop.
    for (int i = 0; i < 2000; ++i)
        ASSERT_GT(speakers.listen(0.001f).loudness(), 0.7f * level) << "in millisecond " << i;

    sound->stop();
    EXPECT_FALSE(sound->isPlaying());
    // Leaves a moment for the sound to die away before silence is demanded.
    speakers.listen(0.02f);
    EXPECT_LT(speakers.listen(0.1f).loudness(), 1e-4f);
}

TEST_F(SoundTest, VolumePanAndPitchAreHeardOnMonoAndStereo) {
    for (const int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const auto sound = openTone("tone.ogg", {.channels = channels});
        // Skips the first 0.05 seconds after a change, so that only the settled sound is measured.
        const auto settled = [this] {
            speakers.listen(0.05f);
            return speakers.listen(0.5f);
        };
        sound->setLooping(true);
        sound->play();
        const auto centred = settled();
        EXPECT_NEAR(loudnessOf(centred.left), loudnessOf(centred.right), 0.001f);

        sound->setVolume(0.25f);
        EXPECT_NEAR(settled().loudness() / centred.loudness(), 0.25f, 0.01f);

        sound->setPan(-1);
        const auto left = settled();
        EXPECT_GT(loudnessOf(left.left), 5 * loudnessOf(left.right));
        sound->setPan(1);
        const auto right = settled();
        EXPECT_GT(loudnessOf(right.right), 5 * loudnessOf(right.left));

        // Twelve semitones double the pitch to 880 hertz, which makes 440 periods in the half
        // second heard. The sound is still panned right, so that side is counted.
        sound->setPitchShift(12);
        EXPECT_NEAR(risingCrossings(settled().right), 440, 3);
    }
}

TEST_F(SoundTest, WhatIsNoSoundDoesNotOpen) {
    ASSERT_TRUE(files::write(files::writablePath() + "text.ogg", "OggS and then nothing of the kind"));
    // A file with merely the right first letters, a folder, and a name that does not exist.
    for (const std::string& name : {files::writablePath() + "text.ogg", files::writablePath(), std::string("none.ogg")})
        EXPECT_FALSE(Sound::open(name)) << name;
}

TEST_F(SoundTest, ALoopWhoseFileIsCutShortOrGoneDoesNoHarm) {
    const auto sound = openTone("tone.ogg");
    const std::string path = files::writablePath() + "tone.ogg";
    sound->setLooping(true);
    // The first round leaves the file whole, and each later one cuts 400 bytes more. The looping
    // sound is started again each time without being reopened.
    for (auto size = std::filesystem::file_size(path); size > 400; size -= 400) {
        std::filesystem::resize_file(path, size);
        sound->play();
        speakers.listen(1.2f);
    }
    files::remove(path);
    sound->play();
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundTest, OnlyPlayingSoundsHoldAFile) {
    // Listing the folder opens a descriptor of its own, but it does so in each count and cancels
    // out.
    const auto openFiles = [] { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); };
    const auto before = openFiles();
    const auto sound = openTone("tone.ogg", {.seconds = 0.1f});
    EXPECT_EQ(openFiles(), before);
    sound->play();
    // Twice the length of the tone, so it has ended by itself and must have closed its file.
    speakers.listen(0.2f);
    EXPECT_EQ(openFiles(), before);
}

using SoundDeviceTest = test::EngineTest;

TEST_F(SoundDeviceTest, AStreamWaitsOutASuspensionAndNeedsNoFramesToGoOn) {
    using namespace std::chrono_literals;
    // This driver plays in real time, to nowhere.
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    // The driver is chosen while the device opens, so the variable has to be set before this.
    audio::start();
    const auto sound = openTone("tone.ogg", {.seconds = 0.8f});

    audio::suspend();
    sound->play();
    // Longer than the 0.8 second tone, which would have ended by now had it not been held.
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(sound->isPlaying());

    // Longer than the queue of buffers, so it can end only if something feeds it.
    audio::resume();
    // Waits up to 30 seconds and never steps the engine, so the stream must be fed without frames.
    for (int i = 0; i < 3000 && sound->isPlaying(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundDeviceTest, WithoutOneThereIsOneWarningAndSilence) {
    ::setenv("ALSOFT_DRIVERS", "none", 1);
    // Checks that starting without a device prints nothing to the error stream; the one warning
    // goes to the engine's log.
    testing::internal::CaptureStderr();
    audio::start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    const auto sound = openTone("tone.ogg");
    sound->play();
    sound->setVolume(0.5f);
    audio::suspend();
    audio::resume();

    EXPECT_FALSE(sound->isPlaying());
    // Settings are kept even though nothing can be heard.
    EXPECT_EQ(sound->getVolume(), 0.5f);
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("no sound device")));
}

} // namespace
