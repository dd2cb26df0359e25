#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionPlayer.h"

#include <cstdint>

namespace engine {

class Node;

/// An action that a node is running.
class RunningAction {
public:
    RunningAction(Node& node, const Action& action, std::uint64_t currentStep);

    Node& node() const { return _node; }

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    bool isOver() const { return _over; }
    /// Nothing more happens, even when this is called from one of the action's own calls.
    void stop() { _over = true; }

    /// An action started during a step first moves in the next one, whichever node it is on.
    void advance(float seconds, std::uint64_t currentStep);

private:
    Node& _node;
    std::unique_ptr<ActionPlayer> _player;
    double _duration;
    double _elapsed = 0;
    std::uint64_t _startStep;
    int _tag;
    bool _over = false;
};

} // namespace engine
