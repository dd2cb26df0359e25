#pragma once

namespace engine {

class RunningAction;

/// The state of one pass through an action. It gets any number of calls of `seek`, then one of `finish`.
class ActionPlayer {
public:
    virtual ~ActionPlayer() = default;

    /// `seconds` counts from the start of the pass. Under an ease it may go back, or beyond either end.
    virtual void seek(const RunningAction& run, double seconds) = 0;
    virtual void finish(const RunningAction& run) = 0;
};

} // namespace engine
