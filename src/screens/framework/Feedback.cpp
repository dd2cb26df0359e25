#include "screens/framework/Feedback.h"

#include "game_state/GameData.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/media/BRVSound.h"

void playClick() {
    brv::BRVSound::getInstance().playSFX("sfx_click");
}

void vibrate(Jolt jolt) {
    if (GameData::general.vibro)
        brv::BRVExtPlatform::hapticVibrate(static_cast<int>(jolt));
}
