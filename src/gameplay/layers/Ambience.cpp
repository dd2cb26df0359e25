/*
 * Loops the wind and the mountain's own sound, fading them in and out together. `play` clears away
 * what was there, gathers the sounds that are loaded and raises them from silence after a delay;
 * `fadeOut` lowers them and ends in `stop`. All three share `_sounds`, and `_volume` remembers
 * where a fade has got to.
 */
#include "gameplay/layers/Ambience.h"

#include "engine/actions/Actions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/media/BRVSound.h"

#include <array>

using namespace engine;

namespace {

constexpr float kVolume = 0.15f;
constexpr const char* kWind = "sfx_amb_generic_wind";
/// By mountain skin.
constexpr std::array<const char*, 10> kThemeSounds{
    "sfx_amb_waterfall", "sfx_amb_arctic", "sfx_amb_lava", "sfx_amb_lake", "sfx_amb_arctic",
    "sfx_amb_swamp",     "sfx_amb_purple", "sfx_amb_gray", nullptr,        "sfx_amb_canyon"};

const char* themeSound(int skin) {
    const auto index = static_cast<std::size_t>(skin);
    return index < kThemeSounds.size() ? kThemeSounds[index] : nullptr;
}

} // namespace

void Ambience::play(int skin, float delay) {
    stop();
    brv::BRVSound& library = brv::BRVSound::getInstance();
    // Either sound may be missing, by a null key or because it is not loaded. The other then plays
    // alone.
    for (const char* key : {themeSound(skin), kWind}) {
        if (Sound* sound = key ? library.getLoadedSound(key) : nullptr) {
            library.setLoopSFX(key, true);
            playSound(key);
            _sounds.push_back(sound);
        }
    }
    setVolume(0);
    runAction(sequence({engine::delay(delay), tween(1, 0, kVolume, [this](float volume) { setVolume(volume); })}));
}

void Ambience::fadeOut() {
    if (_sounds.empty() || std::exchange(_fadingOut, true))
        return;
    // Ends a fade-in that is still waiting or running, which would otherwise go on setting the
    // volume against this one.
    stopAllActions();
    runAction(sequence({tween(0.75f, _volume, 0, [this](float volume) { setVolume(volume); }), delay(0.2f),
                        call([this] { stop(); })}));
}

void Ambience::stop() {
    stopAllActions();
    _fadingOut = false;
    for (Sound* sound : std::exchange(_sounds, {})) {
        sound->stop();
        // The sounds belong to the library, so the next to play them must not inherit the faded
        // volume.
        sound->setVolume(1);
    }
}

void Ambience::setVolume(float volume) {
    _volume = volume;
    for (Sound* sound : _sounds)
        sound->setVolume(volume);
}
