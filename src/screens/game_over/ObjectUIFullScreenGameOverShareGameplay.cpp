/*
 * Composes the picture on a background chosen by the current mountain, whose size places
 * everything else: the climber, the hashtag, and the best score with a crown above it.
 */
#include "screens/game_over/ObjectUIFullScreenGameOverShareGameplay.h"

#include "engine/core/Log.h"
#include "game_state/GameData.h"
#include "gameplay/objects/ObjectGameplayPlayer.h"
#include "gameplay/objects/Style.h"
#include "screens/framework/Sharing.h"

using namespace engine;

void ObjectUIFullScreenGameOverShareGameplay::prepare() {
    // Skins count from 0 and pictures from 1, so skin 0 takes `share_bg1.png`.
    setTexture(format("gameover/share/share_bg%d.png", GameData::getCurrentMountain().skin + 1));
    const Size size = getContentSize();

    addClimber();
    addLabel(this, kHashtag, {.at = size.at(0.5f, 0.1f), .size = 0.1f * size.height});
    addLabel(this, std::to_string(GameData::general.score_high),
             {.at = size.at(0.5f, 0.8f), .size = 0.2f * size.height});
    brv::addSprite(this, "gameover/share/crown.png", {.at = size.at(0.5f, 0.95f), .width = 0.12f * size.width});
}

void ObjectUIFullScreenGameOverShareGameplay::addClimber() {
    const Size size = getContentSize();
    auto* climber = add<ObjectGameplayPlayer>();
    climber->prepare();
    // Makes the climber three quarters of the picture's width: 100 wide on a picture of 400, he is
    // scaled by 3.
    climber->setScale(0.75f * size.width / climber->getContentSize().width);
    climber->setPosition(size.at(0.3f, 0.62f));
    climber->setRotation(16);
    climber->performStill();
}
