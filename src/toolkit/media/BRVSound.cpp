/*
 * Plays effects and music by key, which is the file's name up to its first dot. preloadSound opens
 * a file and stores it as an effect or as music by a mark in the key; playSFX and playMusic load a
 * missing key on demand. Effects act at once, while playing and stopping music mainly sets a
 * state. The update that the constructor schedules then fades the volumes to match that state and
 * discards finished copies.
 */
#include "toolkit/media/BRVSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "toolkit/core/BRVLog.h"
#include "toolkit/core/Folders.h"

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace brv {

namespace {

void report(const std::string& what, const std::string& subject) {
    brvlog("BRV SOUND :: " + what + " " + subject + ".", true);
}

std::string keyOf(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename();
    // "sounds/sfx_hit.v2.ogg" gives "sfx_hit". A name without a dot is kept whole.
    return name.substr(0, name.find('.'));
}

bool holds(const std::string& key, const char* mark) {
    return key.find(mark) != std::string::npos;
}

// Reports a key that is not loaded, so even a lookup that leads to loading on demand leaves a line
// in the log.
template <class Entry>
Entry* findLoaded(std::map<std::string, Entry>& entries, const std::string& key) {
    if (const auto found = entries.find(key); found != entries.end())
        return &found->second;
    report("did not found sound", key);
    return nullptr;
}

} // namespace

BRVSound& BRVSound::getInstance() {
    static BRVSound instance;
    return instance;
}

BRVSound::BRVSound() {
    Director::getInstance().scheduler().schedule("brv_sound_player", 0, [this](float seconds) { update(seconds); });
}

void BRVSound::preloadSoundDir(const std::string& folder) {
    // The folder is kept, because pathOf builds the paths for loading on demand from it.
    _folder = folder.ends_with('/') ? folder : folder + "/";
    const std::string onDisk = files::fullPath(_folder);
    if (onDisk.empty())
        return;
    // Swaps the disk prefix for the asset folder. If "sound/" lies at "/data/sound/", the file
    // "/data/sound/a/sfx_x.ogg" is loaded as "sound/a/sfx_x.ogg".
    for (const std::string& path : getFilesFromDirectory(onDisk))
        preloadSound(_folder + path.substr(onDisk.size()));
}

bool BRVSound::preloadSound(const std::string& path) {
    const std::shared_ptr<Sound> sound = getSound(path);
    if (!sound)
        return false;

    const std::string key = keyOf(path);
    // A key that is already loaded keeps its first sound, and the call then counts as failed. The
    // callers that retry rely on this: true means that a new entry was made.
    const bool newEffect = holds(key, "sfx_") && _effects.try_emplace(key, sound).second;
    const bool newMusic = holds(key, "msc_") && !_music.contains(key);
    if (newMusic) {
        // Music starts silent, so that its first play fades in.
        sound->setVolume(0);
        sound->setLooping(true);
        _music[key] = {.sound = sound, .targetVolume = _musicVolume};
    }
    report(newEffect || newMusic ? "preloading sound" : "failed to preload sound", key);
    return newEffect || newMusic;
}

void BRVSound::playSFX(const std::string& key, bool obeySwitch) {
    if (obeySwitch && !_sfxEnabled)
        return;
    Sound* effect = checkSFX(key);
    if (!effect) {
        // The retry cannot go on forever, since preloadSound returns true just once for a new
        // entry.
        if (preloadSound(pathOf(key)))
            playSFX(key, true);
        return;
    }

    // An effect that is still sounding is not restarted; a second instance plays over it, and
    // _copies owns that one until update finds it finished.
    if (effect->isPlaying()) {
        std::unique_ptr<Sound> copy = getSound(pathOf(key));
        if (!copy)
            return;
        effect = _copies.emplace_back(std::move(copy)).get();
    }
    // Set at each play, so a volume given to an effect through setVolume lasts until its next
    // play.
    effect->setVolume(_sfxVolume);
    effect->play();
}

void BRVSound::stopSFX(const std::string& key) {
    if (Sound* effect = checkSFX(key))
        effect->stop();
}

void BRVSound::stopAllSFX() {
    for (const auto& [key, effect] : _effects)
        effect->stop();
}

void BRVSound::setLoopSFX(const std::string& key, bool loop) {
    if (Sound* effect = checkSFX(key))
        effect->setLooping(loop);
}

Sound* BRVSound::getLoadedSound(const std::string& key) {
    return checkSFX(key);
}

void BRVSound::playMusic(const std::string& key, bool obeySwitch) {
    if (obeySwitch && !_musicEnabled)
        return;
    if (MUSIC_DATA* music = checkMusic(key)) {
        // The state cannot tell: music that was muted before it ever played is not running.
        if (!music->sound->isPlaying())
            music->sound->play();
        // For music that is still fading out, this alone turns the fade around.
        music->state = MusicState::Playing;
    } else if (preloadSound(pathOf(key))) {
        playMusic(key, true);
    }
}

void BRVSound::stopMusic(const std::string& key) {
    // The sound goes on running while it fades to silence, so playMusic can bring it back without
    // starting it again.
    if (MUSIC_DATA* music = checkMusic(key))
        music->state = MusicState::Muted;
}

void BRVSound::stopAllMusic() {
    for (auto& [key, music] : _music)
        music.state = MusicState::Muted;
}

void BRVSound::killMusic(const std::string& key) {
    // Unlike stopMusic, this lets fade stop the sound itself once it is silent.
    if (MUSIC_DATA* music = checkMusic(key))
        music->state = MusicState::Stopped;
}

void BRVSound::killAllMusic() {
    for (auto& [key, music] : _music)
        music.state = MusicState::Stopped;
}

void BRVSound::setVolume(const std::string& key, float volume) {
    if (Sound* effect = checkSFX(key))
        effect->setVolume(volume);
    if (MUSIC_DATA* music = checkMusic(key)) {
        // The target has to change along with the volume, or the next fade would pull the music
        // back towards the old one.
        music->targetVolume = volume;
        music->sound->setVolume(volume);
    }
}

void BRVSound::setPan(const std::string& key, float pan) {
    if (Sound* effect = checkSFX(key))
        effect->setPan(pan);
    if (MUSIC_DATA* music = checkMusic(key))
        music->sound->setPan(pan);
}

void BRVSound::setPitch(const std::string& key, float semitones) {
    if (Sound* effect = checkSFX(key))
        effect->setPitchShift(semitones);
    if (MUSIC_DATA* music = checkMusic(key))
        music->sound->setPitchShift(semitones);
}

void BRVSound::pause() {
    audio::suspend();
}

void BRVSound::resume() {
    audio::resume();
}

std::unique_ptr<Sound> BRVSound::getSound(const std::string& path) {
    std::unique_ptr<Sound> sound = Sound::open(path);
    // The file is looked up after the failure just to tell a wrong path from a file that cannot be
    // loaded.
    if (!sound)
        report(files::exists(path) ? "failed to load file" : "sound file path wrong", path);
    return sound;
}

std::string BRVSound::pathOf(const std::string& key) const {
    return _folder + key + (_fileType == FILE_TYPE::OGG ? ".ogg" : ".mp3");
}

Sound* BRVSound::checkSFX(const std::string& key) {
    const auto* effect = findLoaded(_effects, key);
    return effect ? effect->get() : nullptr;
}

BRVSound::MUSIC_DATA* BRVSound::checkMusic(const std::string& key) {
    return findLoaded(_music, key);
}

void BRVSound::update(float seconds) {
    // The share of a full fade that this step covers: 0.1 seconds of a 0.5 second fade give 0.2.
    // Without a fade time it is 1, the whole way at once.
    const float change = _fadeSeconds > 0 ? seconds / _fadeSeconds : 1;
    for (auto& [key, music] : _music)
        fade(music, change);
    std::erase_if(_copies, [](const auto& copy) { return !copy->isPlaying(); });
}

void BRVSound::fade(MUSIC_DATA& music, float change) const {
    Sound& sound = *music.sound;
    if (music.state == MusicState::Playing) {
        // Rises step by step but drops at once to a lower limit. From 0.5 with a change of 0.2, a
        // music volume of 0.6 and a target of 0.8, the result is 0.6.
        sound.setVolume(std::min({sound.getVolume() + change, _musicVolume, music.targetVolume}));
        return;
    }
    sound.setVolume(sound.getVolume() - change);
    // Muted music keeps running at silence; music in the Stopped state ends here, after its fade.
    if (music.state == MusicState::Stopped && sound.getVolume() <= 0)
        sound.stop();
}

} // namespace brv
