#pragma once

#include "engine/audio/Sound.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brv {

/// Plays sounds by key: a file's name without folder and extension. A key that holds "sfx_" is an effect, which may
/// overlap itself; one that holds "msc_" is music, which loops and fades.
class BRVSound {
public:
    enum class FILE_TYPE { MP3, OGG };

    static BRVSound& getInstance();

    /// Loads every file under the folder, which is relative to the asset root, and looks there for keys from now on.
    void preloadSoundDir(const std::string& folder);
    bool preloadSound(const std::string& path);

    /// With `obeySwitch`, nothing plays while effects are switched off.
    void playSFX(const std::string& key, bool obeySwitch = true);
    void stopSFX(const std::string& key);
    void stopAllSFX();
    void setLoopSFX(const std::string& key, bool loop);
    /// The effect itself, for a caller that drives it, or null. It lives as long as the process.
    engine::Sound* getLoadedSound(const std::string& key);

    /// Fades the music in. With `obeySwitch`, nothing plays while music is switched off.
    void playMusic(const std::string& key, bool obeySwitch = true);
    /// Fades the music out but keeps it running, so that it can come back without starting over.
    void stopMusic(const std::string& key);
    void stopAllMusic();
    /// Fades the music out, then stops it.
    void killMusic(const std::string& key);
    void killAllMusic();

    /// For music, this is also the most that later fade-ins reach.
    void setVolume(const std::string& key, float volume);
    void setPan(const std::string& key, float pan);
    void setPitch(const std::string& key, float semitones);

    /// Suspends all output.
    void pause();
    void resume();

    void setGlobalSFXVolume(float volume) { _sfxVolume = volume; }
    float getGlobalSFXVolume() const { return _sfxVolume; }
    void setGlobalMusicVolume(float volume) { _musicVolume = volume; }
    float getGlobalMusicVolume() const { return _musicVolume; }
    /// The seconds that a fade between silence and full volume takes.
    void setGlobalMusicFadeTime(float seconds) { _fadeSeconds = seconds; }
    float getGlobalMusicFadeTime() const { return _fadeSeconds; }
    void setSFXEnabled(bool enabled) { _sfxEnabled = enabled; }
    bool getSFXEnabled() const { return _sfxEnabled; }
    void setMusicEnabled(bool enabled) { _musicEnabled = enabled; }
    bool getMusicEnabled() const { return _musicEnabled; }
    void setGlobalFileType(FILE_TYPE type) { _fileType = type; }
    FILE_TYPE getGlobalFileType() const { return _fileType; }

private:
    enum class MusicState { Playing, Muted, Stopped };

    struct MUSIC_DATA {
        std::shared_ptr<engine::Sound> sound;
        MusicState state = MusicState::Stopped;
        float targetVolume = 1;
    };

    BRVSound();

    static std::unique_ptr<engine::Sound> getSound(const std::string& path);
    std::string pathOf(const std::string& key) const;
    // Each logs a key that is not loaded, and gives null for it.
    engine::Sound* checkSFX(const std::string& key);
    MUSIC_DATA* checkMusic(const std::string& key);

    void update(float seconds);
    void fade(MUSIC_DATA& music, float change) const;

    /// Effects that were started while they were already playing.
    std::vector<std::unique_ptr<engine::Sound>> _copies;
    /// Shared, since a key may be both an effect and music.
    std::map<std::string, std::shared_ptr<engine::Sound>> _effects;
    std::map<std::string, MUSIC_DATA> _music;

    std::string _folder;
    float _sfxVolume = 1;
    float _musicVolume = 1;
    float _fadeSeconds = 1;
    bool _sfxEnabled = true;
    bool _musicEnabled = true;
    FILE_TYPE _fileType = FILE_TYPE::OGG;
};

} // namespace brv
