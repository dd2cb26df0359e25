/*
 * Tests the sound player by ear: each test plays generated tones, renders the real mix and
 * compares loudness, mostly as a ratio to an earlier measurement. The fixture writes one effect
 * and one piece of music into an asset folder and preloads them. Two clocks are at work, as
 * stepping the game moves the fades on while listening moves the sounds on, so a test often needs
 * both.
 */
#include "toolkit/media/BRVSound.h"

#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/Speakers.h"

using namespace engine;
using brv::BRVSound;

namespace {

// Far below any tone here: a sine of amplitude 0.25 has a root mean square of about 0.177.
constexpr float kSilence = 1e-4f;

class BRVSoundTest : public test::EngineTest {
protected:
    // The root is set first, since `write` builds its paths from it, and the files must be there
    // before the folder is preloaded.
    BRVSoundTest() {
        // The assets may be installed anywhere, even below a folder that is named like one of their own.
        files::setAssetRoot(files::writablePath() + "my files/tarno");
        write("sfx_ping.ogg");
        write("msc_theme.ogg");
        sound.preloadSoundDir("files/sounds");
    }

    static void write(const std::string& name) { test::writeTone(files::assetRoot() + "files/sounds/" + name); }

    /// Once a change of volume has settled.
    float heard() {
        // Each call moves the sounds on by 0.08 seconds: 0.03 thrown away and 0.05 measured.
        speakers.listen(0.03f);
        return speakers.listen(0.05f).loudness();
    }

    // As a member it starts the offline audio before the constructor's body loads any sound.
    test::Speakers speakers;
    BRVSound& sound = BRVSound::getInstance();
};

TEST_F(BRVSoundTest, PreloadingEntersEachKeyOnceAndReportsTheRest) {
    write("deep/sfx_far.away.ogg");
    write("voice.ogg");
    // Plain text under a sound's name, so that loading it fails.
    ASSERT_TRUE(files::write(files::assetRoot() + "files/sounds/sfx_broken.ogg", "no sound"));
    const Sound* first = sound.getLoadedSound("sfx_ping");
    // Drops what the fixture's own preloading logged, so the counts below cover the next two
    // calls.
    logLines.clear();

    sound.preloadSoundDir("files/sounds/");
    sound.preloadSoundDir("files/nowhere");

    // The same pointer shows that a repeated key keeps its first sound, which others may still
    // hold.
    EXPECT_EQ(sound.getLoadedSound("sfx_ping"), first);
    for (const char* line : {"BRV SOUND :: preloading sound sfx_far.", "BRV SOUND :: failed to preload sound voice.",
                             "BRV SOUND :: failed to preload sound sfx_ping.", "failed to preload sound msc_theme.",
                             "BRV SOUND :: failed to load file files/sounds/sfx_broken.ogg."})
        EXPECT_EQ(countLogged(line), 1) << line;
}

TEST_F(BRVSoundTest, AKeyThatIsNotLoadedIsLookedForInTheFolder) {
    sound.playMusic("msc_missing");
    EXPECT_TRUE(logged("BRV SOUND :: did not found sound msc_missing."));
    EXPECT_TRUE(logged("BRV SOUND :: sound file path wrong files/sounds/msc_missing.ogg."));

    // The file loads, but into the other map: that must not go round for ever.
    write("msc_late.ogg");
    sound.playSFX("msc_late");
    EXPECT_LT(heard(), kSilence);

    write("sfx_late.mp3");
    // The file type decides which ending is looked for, so it changes before the key is first
    // played.
    sound.setGlobalFileType(BRVSound::FILE_TYPE::MP3);
    sound.playSFX("sfx_late");
    EXPECT_GT(heard(), 0.01f);
}

TEST_F(BRVSoundTest, AnEffectOverlapsItselfAndStoppingSparesTheCopy) {
    sound.playSFX("sfx_ping");
    const float one = heard();
    sound.setGlobalSFXVolume(0.5f);
    sound.playSFX("sfx_ping");
    step();
    sound.stopSFX("sfx_ping");
    // One of the two is left, at half volume. If both had stopped, the ratio would be 0.
    EXPECT_NEAR(heard() / one, 0.5f, 0.03f);

    // The tone lasts one second, so what was left has run out by now.
    speakers.listen(1);
    EXPECT_LT(heard(), kSilence);
}

TEST_F(BRVSoundTest, ALoopedEffectPlaysUntilAllAreStopped) {
    sound.setLoopSFX("sfx_ping", true);
    sound.playSFX("sfx_ping");
    // Longer than two rounds of the one-second tone, so what still sounds must be the loop.
    speakers.listen(2.5f);
    EXPECT_GT(heard(), 0.01f);

    sound.pause();
    EXPECT_LT(heard(), kSilence);
    sound.resume();
    EXPECT_GT(heard(), 0.01f);

    sound.stopAllSFX();
    EXPECT_LT(heard(), kSilence);
}

TEST_F(BRVSoundTest, TheSwitchesSilenceOnlyThoseWhoObey) {
    sound.setSFXEnabled(false);
    sound.setMusicEnabled(false);
    sound.playSFX("sfx_ping");
    sound.playMusic("msc_theme");
    // Gives the music time to fade in, so the silence is not just the start of a fade.
    advance(1);
    EXPECT_LT(heard(), kSilence);

    // The second argument tells the call not to obey the switch.
    sound.playSFX("sfx_ping", false);
    EXPECT_TRUE(sound.getLoadedSound("sfx_ping")->isPlaying());
    sound.stopAllSFX();
    sound.playMusic("msc_theme", false);
    advance(1);
    EXPECT_GT(heard(), 0.01f);
}

TEST_F(BRVSoundTest, MusicFadesBetweenSilenceAndTheLowerOfItsTwoLimits) {
    sound.playMusic("msc_theme");
    advance(0.5f);
    const float halfway = heard();
    advance(1);
    const float full = heard();
    // Half the loudness after half a second means that a whole fade takes one second.
    EXPECT_NEAR(halfway / full, 0.5f, 0.03f);

    sound.setGlobalMusicVolume(0.3f);
    // One step is enough here: a lower global limit takes hold without a fade.
    step();
    EXPECT_NEAR(heard() / full, 0.3f, 0.03f);
    sound.setGlobalMusicVolume(1);
    sound.setVolume("msc_theme", 0.6f);
    advance(1);
    EXPECT_NEAR(heard() / full, 0.6f, 0.03f);

    sound.stopMusic("msc_theme");
    advance(0.4f);
    // The fade out falls at the full rate, not in proportion: from 0.6, after 0.4 seconds, 0.6 -
    // 0.4 = 0.2 is left.
    EXPECT_NEAR(heard() / full, 0.2f, 0.03f);
}

TEST_F(BRVSoundTest, StoppedMusicRunsOnAndKilledMusicDoesNot) {
    // A key of both kinds lets us look at the music's own sound.
    write("msc_sfx_both.ogg");
    sound.playMusic("msc_sfx_both");
    const Sound* music = sound.getLoadedSound("msc_sfx_both");
    // Without a fade time even a step of 0 seconds takes the volume all the way.
    sound.setGlobalMusicFadeTime(0);
    step(0);
    EXPECT_EQ(music->getVolume(), 1);

    sound.stopAllMusic();
    step(0);
    EXPECT_EQ(music->getVolume(), 0);
    // Stopped music plays on at volume 0; killing it is what ends the sound.
    EXPECT_TRUE(music->isPlaying());
    sound.killAllMusic();
    step(0);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(BRVSoundTest, MusicThatWasStoppedBeforeItEverPlayedStillStarts) {
    // Stopping music that has not played must not leave it marked as stopped for the later call.
    sound.stopAllMusic();
    sound.playMusic("msc_theme");
    advance(1);
    EXPECT_GT(heard(), 0.01f);
}

} // namespace
