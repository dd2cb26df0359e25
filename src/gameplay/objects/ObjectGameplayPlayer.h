#pragma once

#include "engine/core/Callback.h"
#include "engine/skeleton/SkeletonNode.h"

/// The climber. The node is his span from hand to hand: it is anchored at the hand that holds, and turns about it.
/// He knows nothing of rocks or taps; the playing layer tells him when to grab, fall or land, and moves him.
class ObjectGameplayPlayer : public engine::Node {
public:
    enum MOVING_HAND { HAND_NONE, HAND_LEFT, HAND_RIGHT };
    enum IDLE_STATE { IDLE_NONE, IDLE_HANGING, IDLE_STANDING };

    /// Call before `prepare`.
    void setPlayerDungeon(bool inCave) { _inCave = inCave; }
    /// He must have a parent.
    void prepare();
    /// Dresses him in the selected head, outfit and tattoo.
    void prepareSkin();

    void performIdle(IDLE_STATE state);
    /// Starts the swing, or goes on round the other hand. `progress` sets the speed. Returns false, and does nothing,
    /// while he is on his way from idle to the first swing.
    bool performGrab(int progress, float unused = 0);
    bool performGrab(int progress, float unused, MOVING_HAND hand);
    void performDeath(bool animate);
    /// Lands on the summit the next time the swing brings him upright.
    void performFlag();
    /// Jumps off the summit.
    void performJump();
    /// Strikes the pose for a picture.
    void performStill();

    void doFreeze();
    void unFreeze();

    void update(float seconds) override;

    /// The free hand, in the parent's space.
    engine::Vec2 getHandPosition() const;
    /// In world space.
    engine::Vec2 getParrotShoulderPosition() { return boneInWorld("parrot"); }
    engine::Vec2 getParrotFlagPosition() { return boneInWorld("parrot_place"); }

    bool getPlayerDead() const { return _dead; }
    bool getPlayerFrozen() const { return _frozen; }
    bool getPlayerIdle() const { return _idle; }

    void setOnFlagInsert(engine::Callback<> function) { _on_flag_insert = std::move(function); }
    engine::Callback<> getOnFlagInsert() const { return _on_flag_insert; }
    /// Runs when the planted flag is ready for the parrot.
    void setOnParrotFlag(engine::Callback<> function) { _on_parrot_flag = std::move(function); }
    engine::Callback<> getOnParrotFlag() const { return _on_parrot_flag; }
    /// Runs when he jumps off the ground, leaving the parrot behind.
    void setOnParrotOff(engine::Callback<> function) { _on_parrot_off = std::move(function); }
    engine::Callback<> getOnParrotOff() const { return _on_parrot_off; }
    /// Runs whenever he has made the allowed number of turns without a grab.
    void setOnRotated(engine::Callback<> function) { _on_rotated = std::move(function); }
    engine::Callback<> getOnRotated() const { return _on_rotated; }

private:
    void onSkeletonEvent(const std::string& name);
    engine::Vec2 boneInWorld(std::string_view bone);
    /// From the holding hand to the free one.
    engine::Vec2 reach() const;

    void leaveIdle();
    void switchHands();
    void startSwing(float degreesPerTurn);
    void turn(const engine::Action& rotation);
    void leaveTrail();
    void land();

    engine::SkeletonNode* _skeleton = nullptr;
    MOVING_HAND _hand = HAND_NONE;
    IDLE_STATE _idleState = IDLE_NONE;
    float _secondsPerTurn = 0;
    /// Degrees that the bandana has swung back since he began to fall.
    float _deathSway = 0;
    /// Empty for a tattoo that leaves no trail.
    std::vector<engine::Color3> _trailColors;

    bool _inCave = false;
    bool _idle = true;
    bool _swinging = false;
    bool _dead = false;
    bool _frozen = false;
    bool _landingPending = false;
    bool _trailAllowed = true;

    engine::Callback<> _on_flag_insert;
    engine::Callback<> _on_parrot_flag;
    engine::Callback<> _on_parrot_off;
    engine::Callback<> _on_rotated;
};
