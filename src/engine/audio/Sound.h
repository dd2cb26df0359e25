#pragma once

#include <memory>
#include <string>

namespace engine {

class Stream;

/// An .ogg or .mp3 file, streamed as it plays. For the game thread only.
/// Without a sound device nothing is heard and no sound is ever playing; all else works as usual.
class Sound {
public:
    /// Null when the file is missing or holds no sound. The name is an asset or an absolute path.
    static std::unique_ptr<Sound> open(const std::string& name);
    ~Sound();

    /// Plays from the start, even if it is playing already.
    void play();
    void stop();
    bool isPlaying() const;

    /// From 0 to 1.
    void setVolume(float volume);
    float getVolume() const { return _volume; }
    /// A looping sound repeats without a gap until it is stopped.
    void setLooping(bool looping);
    bool isLooping() const { return _looping; }
    /// From -1, left, to 1, right.
    void setPan(float pan);
    /// In semitones; the speed changes with it.
    void setPitchShift(float semitones);

private:
    explicit Sound(std::string path);
    void applySettings();

    std::string _path;
    float _volume = 1;
    float _pan = 0;
    float _semitones = 0;
    bool _looping = false;
    /// Only from `play` on, so that an idle sound holds no decoder, file or voice.
    std::weak_ptr<Stream> _stream;
};

} // namespace engine
