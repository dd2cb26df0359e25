#pragma once

#include "engine/actions/Ease.h"

#include <memory>

namespace engine {

class ActionPlayer;
class RunningAction;

/// The description of something that a node does over time, built with the functions of Actions.h. It is a plain
/// value: copy it freely, and run it on any number of nodes.
class Action {
public:
    using PlayerFactory = std::function<std::unique_ptr<ActionPlayer>()>;

    static constexpr int kNoTag = -1;

    Action(double seconds, PlayerFactory factory);

    /// In seconds; infinite for an action that repeats for ever.
    double duration() const { return _seconds; }
    int tag() const { return _tag; }

    [[nodiscard]] Action eased(Ease ease) const;
    /// The tag by which `Node::stopActionByTag` finds it. Only the outermost action's tag counts.
    [[nodiscard]] Action tagged(int tag) const;

    std::unique_ptr<ActionPlayer> makePlayer() const;

private:
    double _seconds;
    std::shared_ptr<const PlayerFactory> _factory;
    int _tag = kNoTag;
};

/// Refers to one run of an action. It may be kept for any time: once the run is over it does nothing.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<RunningAction> run) : _run(std::move(run)) {}

    bool isRunning() const;
    void setTag(int tag) const;
    void stop() const;

private:
    std::weak_ptr<RunningAction> _run;
};

} // namespace engine
