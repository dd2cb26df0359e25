/*
 * Ends all music; the fade time it sets is global and outlasts the call.
 */
#include "screens/framework/Music.h"

#include "toolkit/media/BRVSound.h"

void stopMusic(float fadeSeconds) {
    brv::BRVSound& sound = brv::BRVSound::getInstance();
    sound.setGlobalMusicFadeTime(fadeSeconds);
    sound.killAllMusic();
}
