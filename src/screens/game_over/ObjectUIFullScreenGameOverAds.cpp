/*
 * Builds the button that offers gems for a video, with two blinking pictures and the amount from
 * kVideoReward written on it; the old children go first, so preparing it again does not stack a
 * second label.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverAds.h"

#include "engine/core/Log.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Blink.h"
#include "screens/game_over/Offers.h"

using namespace engine;

void ObjectUIFullScreenGameOverAds::prepare(float width) {
    const std::string picture = "gameover/ads/video_btn_frame_1.png";
    setTexture(picture);
    fitWidth(this, width);
    removeAllChildren();
    BRVNodeButton::prepare();

    const Size size = getContentSize();
    addLabel(this, format("GET %d GEMS!", kVideoReward),
             {.at = size.at(0.25f, 0.5f), .anchor = {0, 0.56f}, .size = 0.35f * size.height});
    blinkPicture(this, picture, "gameover/ads/video_btn_frame_2.png");
}
