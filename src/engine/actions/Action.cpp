/*
 * Implements actions as values that share an immutable factory, and handles that refer weakly to a
 * run. Each call of `makePlayer` asks the factory for a new player, so runs of one action do not
 * share progress. Easing wraps that factory in another, which bends the time given to the inner
 * player.
 */
#include "engine/actions/Action.h"

#include "engine/actions/RunningAction.h"

#include <cmath>

namespace engine {

namespace {

class EasedPlayer final : public ActionPlayer {
public:
    EasedPlayer(const Action& inner, Ease ease)
        : _inner(inner.makePlayer()), _duration(inner.duration()), _ease(std::move(ease)) {}

    void seek(const RunningAction& run, double seconds) override {
        // With a duration of 2 s and a quadratic ease-in, 0.5 s is a share of 0.25, which becomes
        // 0.0625, so the inner player is sent to 0.125 s.
        _inner->seek(run, _ease(static_cast<float>(seconds / _duration)) * _duration);
    }
    void finish(const RunningAction& run) override { _inner->finish(run); }

private:
    std::unique_ptr<ActionPlayer> _inner;
    double _duration;
    Ease _ease;
};

} // namespace

// A negative duration, or one that is not a number, becomes zero.
Action::Action(double seconds, PlayerFactory factory)
    : _seconds(seconds > 0 ? seconds : 0), _factory(std::make_shared<const PlayerFactory>(std::move(factory))) {}

Action Action::eased(Ease ease) const {
    // A share of the time makes no sense here: zero would be divided by, and an infinite duration
    // would give zero times infinity.
    if (_seconds == 0 || std::isinf(_seconds))
        return *this;
    const auto factory = [inner = *this, curve = std::move(ease)] {
        return std::make_unique<EasedPlayer>(inner, curve);
    };
    return Action(_seconds, factory).tagged(_tag);
}

Action Action::tagged(int tag) const {
    Action copy = *this;
    copy._tag = tag;
    return copy;
}

std::unique_ptr<ActionPlayer> Action::makePlayer() const {
    return (*_factory)();
}

bool ActionHandle::isRunning() const {
    const auto run = _run.lock();
    return run && !run->isOver();
}

void ActionHandle::setTag(int tag) const {
    if (const auto run = _run.lock())
        run->setTag(tag);
}

void ActionHandle::stop() const {
    if (const auto run = _run.lock())
        run->stop();
}

} // namespace engine
