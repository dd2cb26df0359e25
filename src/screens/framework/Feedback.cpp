/*
 * Gives the player feedback by sound and by touch, handing the number of a `Jolt` to the platform
 * only while vibration is switched on.
 */
#include "screens/framework/Feedback.h"

#include "game_state/GameData.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/BRVExtPlatform.h"

void playClick() {
    playSound("sfx_click");
}

void vibrate(Jolt jolt) {
    if (GameData::general.vibro)
        brv::BRVExtPlatform::hapticVibrate(static_cast<int>(jolt));
}
