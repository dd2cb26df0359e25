/*
 * Starts as a plain rock with a shadow and is then turned into a gem, broken, checkpoint or
 * perfect one by the setAs methods. These swap the pictures, change the size or add a skeleton on
 * top. Call prepare first, since it makes the shadow whose picture they replace. Shadow and
 * skeletons are children of the rock and scale with it, while the "PERFECT!" sign goes to the
 * parent.
 */
#include "gameplay/objects/ObjectGameplayRock.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game_state/GameConfig.h"
#include "gameplay/objects/Metre.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;

namespace {
/// Gem and checkpoint rocks have this width, whatever they had before.
constexpr float kSpecialWidthMetres = 0.6f;
// Gem rocks are 0.55 to 0.65 metres wide; with a metre of 200 pixels that is 110 to 130.
constexpr float kGemWidthSpreadMetres = 0.05f;
} // namespace

void ObjectGameplayRock::prepare(float width, char type, bool inCave) {
    setObjectBaseCollisionIndex(1);
    // The type is used as a number, not as a letter, and the cast keeps it from being negative in
    // the file names.
    _type = static_cast<unsigned char>(type);
    setTexture(format("objects/rock_%d.png", _type));
    fitWidth(this, width);

    const Size picture = getContentSize();
    _shadow = brv::addSprite(this, format("objects/rock_%d_shadow.png", _type),
                             {.at = picture.at(0.52f, 0.48f),
                              .width = 1.25f * picture.width,
                              .color = GameConfig::getColorForRockShadow(inCave),
                              .opacity = 191,
                              .z = -10});
}

void ObjectGameplayRock::setAsGem(bool taken) {
    setPictures(taken ? "objects/rock_2_1.png" : "objects/rock_2_0.png", "objects/rock_2_shadow.png");
    // Fitted after the change of picture, because the new one may have other proportions.
    fitWidth(this, (kSpecialWidthMetres + kGemWidthSpreadMetres * random::real(-1, 1)) * metre());
    _gemIndex = taken ? kGemTaken : kGemWaiting;
}

void ObjectGameplayRock::setAsBroken() {
    _broken = true;
    setPictures("objects/rock_3.png", "objects/rock_3_shadow.png");
}

void ObjectGameplayRock::setAsCheckpoint(int metres, bool animate) {
    _checkpoint = true;
    // A final rock, or one at 0 metres, is resized too but gets neither the sign nor the callback.
    const bool marked = metres != 0 && !_final;
    if (marked) {
        prepareAnimationCheckpoint();
        _checkpointAnimation->setAnimation(0, animate ? "pick_up6" : "idle", false);
        _checkpointAnimation->setSkin("2");
    }

    const Callback<> report = [this, marked] {
        if (marked)
            _on_checkpoint();
    };
    // fitWidth sets the final scale, which the action takes as its target; then the old scale is
    // put back so that the growth starts there. A picture 100 wide shown at 80 pixels, with a
    // metre of 200, goes from 0.8 to 1.2.
    const float oldScale = getScale();
    fitWidth(this, kSpecialWidthMetres * metre());
    if (animate) {
        runAction(sequence({scaleTo(0.25f, getScale()).eased(ease::backOut), call(report)}));
        setScale(oldScale);
    } else {
        report();
    }

    // The pointer is cleared along with the removal, so prepareAnimationPerfect can later make a
    // new skeleton and does not use the old one.
    if (_perfectAnimation)
        std::exchange(_perfectAnimation, nullptr)->removeFromParent();
}

// The rock must have a parent, because the sign is sized by it and added to it.
void ObjectGameplayRock::setAsPerfect() {
    _perfect = true;
    prepareAnimationPerfect();
    _perfectAnimation->setAnimation(0, "pick_up", false);
    showPerfectSign();
}

void ObjectGameplayRock::prepareAnimationCheckpoint() {
    // Made on first need and reused after that.
    if (!_checkpointAnimation)
        _checkpointAnimation = addAnimation("checkpoint", 1.8f);
}

void ObjectGameplayRock::prepareAnimationPerfect() {
    if (!_perfectAnimation)
        _perfectAnimation = addAnimation("perfect", 2);
}

SkeletonNode* ObjectGameplayRock::addAnimation(const std::string& name, float heightInRocks) {
    SkeletonNode* skeleton = brv::BRVSpineCache::getInstance().getSkeletonAnimation(name, /*binary=*/false);
    addChild(skeleton, 1);
    skeleton->update(0);
    // Measured in the rock's unscaled height, so the proportion holds when the rock is resized.
    fitHeight(skeleton, heightInRocks * getContentSize().height);
    skeleton->setPosition(getContentSize().at(0.5f, 0.45f));
    return skeleton;
}

void ObjectGameplayRock::setPictures(const std::string& rock, const std::string& shadow) {
    setTexture(rock);
    // There is no shadow until prepare has run.
    if (_shadow)
        _shadow->setTexture(shadow);
}

void ObjectGameplayRock::showPerfectSign() {
    const float worldWidth = getParent()->getContentSize().width;
    const float size = 0.05f * worldWidth;
    // In a parent 1000 wide the sign has size 50, appears 120 above the rock and rises by another
    // 50.
    Label* sign = addLabel(getParent(), "PERFECT!",
                           {.at = getPosition() + Vec2{0, 0.12f * worldWidth},
                            .size = size,
                            .opacity = 0,
                            .z = getLocalZOrder(),
                            .outlined = true});
    sign->setScale(0);
    // Pops in during 0.12 seconds, then drifts for 0.75. The fade takes 0.7, so the sign is
    // invisible just before it is removed.
    sign->runAction(
        sequence({together({scaleTo(0.12f, 1).eased(ease::backOut), softFade(0.12f, 255)}),
                  together({moveBy(0.75f, {0, size}).eased(ease::sineOut), softFade(0.7f, 0)}), removeSelf()}));
}
