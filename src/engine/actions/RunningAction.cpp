/*
 * Moves one run of an action forward by adding up step times, and passes the total to its player
 * until the duration is reached.
 */
#include "engine/actions/RunningAction.h"

namespace engine {

RunningAction::RunningAction(Node& node, const Action& action, std::uint64_t currentStep)
    : _node(node), _player(action.makePlayer()), _duration(action.duration()), _startStep(currentStep),
      _tag(action.tag()) {}

void RunningAction::advance(float seconds, std::uint64_t currentStep) {
    if (_over || currentStep == _startStep)
        return;

    // Without it, rounding would decide whether 24 steps of 1/60 s complete 0.4 s.
    constexpr double kTolerance = 1e-6;
    _elapsed += seconds;
    if (_elapsed < _duration - kTolerance) {
        _player->seek(*this, _elapsed);
    } else {
        // The run is marked as over only afterwards, because chains and groups stop finishing
        // their parts once `isOver` is true.
        _player->finish(*this);
        _over = true;
    }
}

} // namespace engine
