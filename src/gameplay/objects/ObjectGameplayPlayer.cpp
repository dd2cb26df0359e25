/*
 * Runs the climber as a node that rotates about its anchor, the holding hand, with the skeleton as
 * a child whose bones are turned to match. The first grab plays a lead-in and starts the swing
 * after a delay; later grabs move the pivot to the other hand and start a new rotation. Each
 * rotation replaces the one before it through turn. The update reads the resulting angle to set
 * the bones, leave sparks and find the moment to land. Call prepare first, then performIdle with a
 * pose, and only then performGrab.
 */
#include "gameplay/objects/ObjectGameplayPlayer.h"

#include "engine/core/Random.h"
#include "game_state/ConfigManager.h"
#include "game_state/GameData.h"
#include "gameplay/objects/ClimberWardrobe.h"
#include "gameplay/objects/Motions.h"
#include "gameplay/objects/Style.h"
#include "toolkit/core/Device.h"
#include "toolkit/core/NodeActions.h"
#include "toolkit/media/BRVSpineCache.h"

using namespace engine;

namespace {

// Lets turn stop the running rotation without touching the node's other actions.
constexpr int kRotationTag = 113;

/// The climber's width as a share of the play area's.
constexpr float kWidthShare = 0.5f;
/// From hand to hand, as a share of the climber's width.
constexpr float kHandSpan = 0.8f;

/// The lengths of the animations that lead from the two idle poses into the swing.
constexpr float kHangToSwingSeconds = 0.32f;
constexpr float kJumpToSwingSeconds = 1.4f;

/// How near to upright the swing must be for the landing to start.
constexpr int kLandingDegrees = 15;
// At this rate the sway reaches its limit of 90 degrees after half a second.
constexpr float kSwayDegreesPerSecond = 180;
constexpr float kMostSwayDegrees = 90;

constexpr const char* kParrotSlot = "assets/papuga";

/// All that depends on which hand holds the rock.
struct Grip {
    // The holding hand, as a share of the node's size. The two anchors, 0.9 and 0.1, lie kHandSpan
    // apart; if one changes without the other, the body jumps at a change of hands.
    Vec2 anchor;
    /// Which way along the node's x axis the free hand lies.
    float freeSide;
    // Positive is clockwise. The sign makes the two hands swing in opposite directions.
    float degreesPerTurn;
    const char* swing;
    const char* swingSound;
    const char* death;
    const char* jump;
    const char* landing;
    const char* afterLanding;
    const char* caveLanding;
};

constexpr Grip kLeftGrip{.anchor = {0.9f, 0.5f},
                         .freeSide = -1,
                         .degreesPerTurn = 360,
                         .swing = "left_swing",
                         .swingSound = "sfx_swing_left",
                         .death = "left_death",
                         .jump = "a_jump_down",
                         .landing = "a_jump_start_L_NEW",
                         .afterLanding = "a_on_hil_idle_L",
                         .caveLanding = "a_jump_start_L_flat"};

constexpr Grip kRightGrip{.anchor = {0.1f, 0.5f},
                          .freeSide = 1,
                          .degreesPerTurn = -360,
                          .swing = "right_swing",
                          .swingSound = "sfx_swing_right",
                          .death = "right_death",
                          .jump = "a_jump_down2",
                          .landing = "a_jump_start_R_NEW",
                          .afterLanding = "a_on_hil_idle_R",
                          .caveLanding = "a_jump_start_R_flat"};

// HAND_NONE gets the left grip, so callers for whom that matters must test for it first.
const Grip& gripOf(ObjectGameplayPlayer::MOVING_HAND hand) {
    return hand == ObjectGameplayPlayer::HAND_RIGHT ? kRightGrip : kLeftGrip;
}

struct Mix {
    const char* from;
    const char* to;
    float seconds = 0.2f;
};

// The pairs have a direction: left to right and right to left are separate entries.
constexpr Mix kMixes[] = {
    {"idle", "idle_to_swing"},
    {"idle_to_swing", "left_swing"},
    {"idle_to_swing", "right_death"},
    {"standing_jump", "left_swing"},
    {"standing_jump", "right_death"},
    {"left_swing", "right_death"},
    {"right_swing", "left_death"},
    {"left_swing", "right_swing", 0.1f},
    {"right_swing", "left_swing", 0.1f},
    {"right_swing", "a_jump_start_R"},
    {"left_swing", "a_jump_start_L"},
    {"a_jump_start_L_NEW", "a_jump_down"},
    {"a_jump_start_R_NEW", "a_jump_down2"},
    {"a_jump_start_L_NEW", "a_jump_start_L"},
    {"a_jump_start_R_NEW", "a_jump_start_R"},
    {"a_on_hil_idle_L", "a_jump_start_L"},
    {"a_on_hil_idle_R", "a_jump_start_R"},
};

} // namespace

void ObjectGameplayPlayer::prepare() {
    setContentSize({kWidthShare * brv::getDeviceNormalizedSize().width, 3});
    // The first swing turns the way of the right grip, so he hangs from that grip's anchor from
    // the start.
    setAnchorPoint(kRightGrip.anchor);
    setPosition(getParent()->getContentSize().at(0.5f, 0.38f));

    _skeleton = brv::BRVSpineCache::getInstance().getSkeletonAnimation("animation_player", /*binary=*/false);
    addChild(_skeleton);
    _skeleton->update(0);
    _skeleton->setPosition(getContentSize().centre());
    fitWidth(_skeleton, getContentSize().width);
    for (const Mix& mix : kMixes)
        _skeleton->setMix(mix.from, mix.to, mix.seconds);
    _skeleton->setEventListener([this](const std::string& name) { onSkeletonEvent(name); });

    prepareSkin();
    scheduleUpdate();
}

// Does nothing before prepare has made the skeleton; prepare calls it again at its end.
void ObjectGameplayPlayer::prepareSkin() {
    if (!_skeleton)
        return;
    const ClimberLook look = selectedLook(GameData::items);
    dress(*_skeleton, look);
    _trailColors = trailColorsOf(look);
}

void ObjectGameplayPlayer::performIdle(IDLE_STATE state) {
    if (!_skeleton)
        return;
    _idleState = state;
    // The state is recorded, but the animation and the parrot stay as they are.
    if (state == IDLE_NONE)
        return;
    const bool standing = state == IDLE_STANDING;
    _skeleton->setAnimation(0, standing ? "idle_standing" : "idle", true);
    _skeleton->setAttachment(kParrotSlot, standing ? kParrotSlot : "off");
}

bool ObjectGameplayPlayer::performGrab(int progress, float unused) {
    // HAND_NONE counts as not right, so the first grab is made with the right hand.
    return performGrab(progress, unused, _hand == HAND_RIGHT ? HAND_LEFT : HAND_RIGHT);
}

bool ObjectGameplayPlayer::performGrab(int progress, float /*unused*/, MOVING_HAND hand) {
    ConfigManager& config = ConfigManager::getInstance();
    // The gentler case is chosen by place alone: the first mountain, outside the cave.
    const bool learning = GameData::mountains.mountain_index == 0 && !_inCave;
    const CharacterConfig& ramp = learning ? config.getTutorialCharacterConfig() : config.getCharacterConfig();
    // A speed of 180 degrees per second gives 2 seconds per turn; the speed must not be 0. This
    // comes before the test below, so a grab that is refused during the lead-in still sets the
    // pace at which startSwing will begin.
    _secondsPerTurn = 360 / ramp.getRotationSpeed(static_cast<float>(progress));

    // Neither idle nor swinging means that the lead-in is still playing.
    if (!_idle && !_swinging)
        return false;
    _hand = hand;
    if (_idle)
        leaveIdle();
    else
        switchHands();
    return true;
}

// Clears the idle flag at once but leaves the swinging flag to startSwing, and performGrab refuses
// grabs in between. A pose must have been set: with IDLE_NONE neither branch runs and no swing is
// scheduled.
void ObjectGameplayPlayer::leaveIdle() {
    _idle = false;
    const auto swingAfter = [this](float seconds) {
        brv::runDelayedCallback(this, seconds, [this] { startSwing(kRightGrip.degreesPerTurn); });
    };

    if (_idleState == IDLE_HANGING) {
        _skeleton->setAnimation(0, "idle_to_swing", false);
        swingAfter(kHangToSwingSeconds);
    } else if (_idleState == IDLE_STANDING) {
        playSound("sfx_jump");
        _skeleton->setAnimation(0, "standing_jump", false);
        _on_parrot_off();
        swingAfter(kJumpToSwingSeconds);
    }
}

void ObjectGameplayPlayer::switchHands() {
    // The pivot moves to the new hand while the body stays where it is.
    const Grip& grip = gripOf(_hand);
    setAnchorPoint(grip.anchor);
    // Here reach already belongs to the new hand and points back to the old one, so subtracting it
    // lands on the new pivot. At rotation 0, scale 1 and width 400, going from right to left gives
    // a reach of -320, and the position moves 320 to the right.
    setPosition(getPosition() - reach() * getScale());

    _skeleton->setAnimation(0, grip.swing, false);
    playSound(grip.swingSound);
    startSwing(grip.degreesPerTurn);
}

// With 2 allowed turns of 2 seconds each, one round is 720 degrees in 4 seconds, followed by the
// callback. A grab starts a new action, so the count begins again.
void ObjectGameplayPlayer::startSwing(float degreesPerTurn) {
    _swinging = true;
    const auto turns = static_cast<float>(ConfigManager::getInstance().getPlayerAllowedSpinCount());
    turn(forever(
        sequence({rotateBy(turns * _secondsPerTurn, turns * degreesPerTurn), call([this] { _on_rotated(); })})));
}

void ObjectGameplayPlayer::turn(const Action& rotation) {
    // Two endless rotations at once would add up, so the old one goes first.
    stopActionByTag(kRotationTag);
    runAction(rotation.tagged(kRotationTag));
}

// Without animation only the flag is set, and a running rotation goes on.
void ObjectGameplayPlayer::performDeath(bool animate) {
    _dead = true;
    if (!animate)
        return;
    const Grip& grip = gripOf(_hand);
    _skeleton->setAnimation(0, grip.death, false);
    // He now tumbles about his middle. The hand lies 0.4 of the width from it, which is half the
    // reach, so the shift below keeps the body in place.
    setAnchorPoint(kCentreAnchor);
    setPosition(getPosition() + reach() * getScale() / 2);
    // The opposite direction to the swing, at the same pace.
    turn(forever(rotateBy(_secondsPerTurn, -grip.degreesPerTurn)));
}

// Only asks for the landing; update carries it out when the angle is right. The trail stops at
// once.
void ObjectGameplayPlayer::performFlag() {
    _landingPending = true;
    _trailAllowed = false;
}

void ObjectGameplayPlayer::performJump() {
    if (_skeleton && _hand != HAND_NONE)
        _skeleton->setAnimation(0, gripOf(_hand).jump, false);
}

void ObjectGameplayPlayer::performStill() {
    if (!_skeleton)
        return;
    _skeleton->setAnimation(0, "still", false);
    // Applies the pose now instead of at the next frame.
    _skeleton->update(0);
}

void ObjectGameplayPlayer::doFreeze() {
    _frozen = true;
    pause();
    // The skeleton is a node of its own and is paused and resumed along with this one.
    _skeleton->pause();
}

void ObjectGameplayPlayer::unFreeze() {
    _frozen = false;
    resume();
    _skeleton->resume();
}

void ObjectGameplayPlayer::update(float seconds) {
    if (_dead)
        _deathSway = std::min(_deathSway + kSwayDegreesPerSecond * seconds, kMostSwayDegrees);

    // Bones turn the other way from nodes, so this keeps the body upright while the arms go round.
    const float angle = std::trunc(std::fmod(getRotation(), 360.f));
    // The angle is in whole degrees and keeps its sign: a rotation of 725.6 gives 5, and -370.5
    // gives -10.
    _skeleton->setBoneRotation("rotate", angle);
    _skeleton->setBoneRotation("bandana_rotate", angle - _deathSway);

    if (_swinging && !_dead && _trailAllowed && !_trailColors.empty())
        leaveTrail();
    // The remainder measures from the nearest full turn, so 350 counts as -10 and starts the
    // landing, while 20 does not.
    if (_landingPending && std::abs(std::remainder(angle, 360.f)) <= kLandingDegrees)
        land();
}

void ObjectGameplayPlayer::leaveTrail() {
    const Vec2 span = reach() * getScale();
    // Each axis is shortened by its own random share, which scatters the sparks around the free
    // hand, towards the holding one.
    const Vec2 offset{span.x * random::real(0.8f, 1), span.y * random::real(0.8f, 1)};
    // Sparks belong to the parent, so they stay where they were left while he swings on.
    Sprite* spark = brv::addSprite(getParent(), "circle.png",
                                   {.at = getPosition() + offset,
                                    .width = 0.04f * getContentSize().width * getScale(),
                                    .color = random::pick(_trailColors),
                                    .opacity = 0,
                                    .z = getLocalZOrder() - 1});
    // A spark lasts 0.2 seconds: 0.05 to appear and 0.15 to shrink.
    spark->runAction(sequence({softFade(0.05f, 255), scaleTo(0.15f, 0).eased(ease::sineOut), removeSelf()}));
}

void ObjectGameplayPlayer::land() {
    // Cleared first, so that the next frames within the window do not start the landing again.
    _landingPending = false;
    const Grip& grip = gripOf(_hand);
    _skeleton->setAnimation(0, _inCave ? grip.caveLanding : grip.landing, false);
    if (!_inCave)
        _skeleton->addAnimation(0, grip.afterLanding, true);
    // Replaces the endless swing, which also ends the calls to _on_rotated.
    turn(rotateTo(0.15f, 0).eased(ease::sineOut));
}

// The names are events set in the animations; others are ignored.
void ObjectGameplayPlayer::onSkeletonEvent(const std::string& name) {
    if (name == "gvg") {
        playSound("sfx_flag_insert");
        _on_flag_insert();
    } else if (name == "parrot_place_on_the_F_flag_do_not_blame_me_for_the_long_name") {
        _on_parrot_flag();
    }
}

Vec2 ObjectGameplayPlayer::reach() const {
    // The angle is negated because nodes turn clockwise. For the right hand and width 400 the
    // result is {320, 0} at rotation 0 and {0, -320} at 90, with the free hand straight below.
    return Vec2::fromAngle(-getRotation()) * (gripOf(_hand).freeSide * kHandSpan * getContentSize().width);
}

Vec2 ObjectGameplayPlayer::getHandPosition() const {
    return getPosition() + reach();
}

Vec2 ObjectGameplayPlayer::boneInWorld(std::string_view bone) {
    // Brings the bones up to date first, so the result fits the animation set last.
    _skeleton->update(0);
    return _skeleton->convertToWorldSpace(_skeleton->getBonePosition(bone));
}
