#pragma once

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"

/// The climber's companion, when it is not on his shoulder. It removes itself at the end of a flight.
class ObjectGameplayParrot : public engine::SkeletonNode {
public:
    void prepare(engine::Vec2 position, float width);

    void flyAwayFromPlayer();
    void flyAwayFromFlag();

    /// Runs just before the parrot removes itself.
    void setOnRemove(engine::Callback<> function) { _on_remove = std::move(function); }
    engine::Callback<> getOnRemove() const { return _on_remove; }

private:
    void playFlapSound();
    /// The points are offsets from where the parrot is now, in heights of its parent.
    engine::Action curve(float seconds, engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 end) const;
    void flyOff(const engine::Action& flight);

    int _lastFlapSound = -1;
    engine::Callback<> _on_remove;
};
