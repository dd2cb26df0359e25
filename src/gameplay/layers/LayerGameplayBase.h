#pragma once

#include "gameplay/layers/ClimbRules.h"
#include "gameplay/layers/LayerGameplayBaseDelegate.h"
#include "gameplay/map/LayerGameplayBaseMap.h"

class Ambience;
class ObjectGameplayMetersLeftLarge;
class ObjectTap;

/// The game itself, shared by mountains and caves: it turns each tap into a grab or a fall, and keeps the score.
class LayerGameplayBase : public LayerGameplayBaseMap {
public:
    /// Set before `prepare`.
    void setBaseDelegate(LayerGameplayBaseDelegate* delegate) { _delegate = delegate; }
    LayerGameplayBaseDelegate* getBaseDelegate() const { return _delegate; }

    void prepare() override;

    /// Heard only at the foot of a mountain, before the first grab.
    void playAmbient(float delay);
    void killAmbient(bool fade);

    /// The height of the rock last grabbed, in metres.
    float getPlayerDistance() const { return static_cast<float>(_distance); }
    int getPlayerScore() const { return _score; }
    /// Whether the run, now over, has matched or beaten the best score.
    bool getPlayerSetHighScore() const { return _newBest; }
    /// From the last checkpoint passed to the top.
    int getMetersLeft() const { return getHeight() - kCheckpointInterval * _checkpointsPassed; }

    /// Where the current quest stood at the run's first tap.
    int getQuestProgressStart() const { return _questProgressStart; }
    void resetQuestProgressStart();

protected:
    void onLoadComplete(bool onGround) override;
    void onExit() override;

    /// At the start of every tap.
    virtual void onInput() { _delegate->onGameplayInput(); }
    /// When the climber has arrived on a rock, and it has held.
    virtual void onGrab(ObjectGameplayRock* /*rock*/) {}
    virtual void event_level_fail();

    /// Shows the height of the climb and "TAP TO START".
    void showMetersLeftLarge(int meters);
    /// Returns whether they were showing.
    bool dismissMetersLeftLarge();

    /// Since the start of the run or the last revive.
    int _grabCount = 0;
    int _checkpointsPassed = 0;
    /// The rock on which the last checkpoint was counted.
    engine::Weak<ObjectGameplayRock> _checkpointRock;
    bool _atSummit = false;
    /// Whether a tap with no rock in reach is ignored instead of fatal.
    bool _forgiveMisses = false;

private:
    void performInput();
    void leaveIdle();
    void performGrab(ObjectGameplayRock* rock, bool perfect);
    void completeGrab(ObjectGameplayRock* rock, bool perfect);
    bool takeGem(ObjectGameplayRock* rock);
    int scoreNewHeight(bool perfect);
    bool passCheckpoint(ObjectGameplayRock* rock);
    void reachSummit();
    void reportProgress();

    void watchForSpinOut();
    void performLose(bool animate);
    void decideRevive();
    void performRevive();
    void performEnd();
    bool showInterstitialIfDue() const;
    void reportDeath();

    LayerGameplayBaseDelegate* _delegate = nullptr;
    Ambience* _ambience = nullptr;
    engine::Weak<ObjectGameplayMetersLeftLarge> _startBanner;
    engine::Weak<ObjectTap> _startHint;

    // Heights, in metres.
    int _startDistance = 0;
    int _distance = 0;
    int _bestDistance = 0;

    int _score = 0;
    /// Drives the speed of the spin. It grows with the score, but a revive takes most of it back.
    int _speedProgress = 0;
    int _reviveCount = 0;
    int _questProgressStart = 0;

    /// Until the first grab of a run that starts on the ground.
    bool _onGround = false;
    /// On the map's first rock the climber may spin for ever.
    bool _offFirstRock = false;
    /// A gem has been taken, a checkpoint passed or a rock broken away since the wall was last stored.
    bool _wallChanged = false;
    bool _lost = false;
    bool _newBest = false;
};
