/*
 * Builds the actions that arrange others in time, together with delays and calls. Sequences and
 * repeats share `ChainPlayer`, which walks a list by index, while `GroupPlayer` drives its members
 * side by side. Both pass the same run down to their parts and check `isOver` between them, so a
 * part that stops the run keeps the later ones from happening.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/RunningAction.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

class FinishPlayer final : public ActionPlayer {
public:
    explicit FinishPlayer(Callback<Node&> onFinish) : _onFinish(std::move(onFinish)) {}

    // Passing time has no effect; the function is called once, when the action is finished.
    void seek(const RunningAction&, double) override {}
    void finish(const RunningAction& run) override { _onFinish(run.node()); }

private:
    Callback<Node&> _onFinish;
};

Action after(float seconds, Callback<Node&> onFinish) {
    return {seconds, [function = std::move(onFinish)] { return std::make_unique<FinishPlayer>(function); }};
}

/// Plays `count` actions one after another, going round the list as often as that takes.
class ChainPlayer final : public ActionPlayer {
public:
    ChainPlayer(std::shared_ptr<const std::vector<Action>> actions, std::uint64_t count)
        : _actions(std::move(actions)), _count(count) {}

    // One call may complete several actions. In a sequence of 0.2 s, a call and 0.5 s, a seek to
    // 0.3 finishes the first, makes the call and sends the third to 0.1.
    void seek(const RunningAction& run, double seconds) override {
        while (!run.isOver() && _index < _count) {
            // The last one is left open, so that an ease round the chain can overshoot and come back.
            const bool staysOpen = _index + 1 == _count && current().duration() > 0;
            if (staysOpen || seconds < _currentStart + current().duration())
                return player().seek(run, seconds - _currentStart);
            finishCurrent(run);
        }
    }

    void finish(const RunningAction& run) override {
        while (!run.isOver() && _index < _count)
            finishCurrent(run);
    }

private:
    // Valid only while `_index < _count`. An empty sequence has a count of zero, so the remainder
    // by zero is never reached.
    const Action& current() const { return (*_actions)[_index % _actions->size()]; }

    ActionPlayer& player() {
        // Made only when its turn comes, and anew for each pass of a repeat, so that no progress
        // carries over from the pass before.
        if (!_player)
            _player = current().makePlayer();
        return *_player;
    }

    void finishCurrent(const RunningAction& run) {
        player().finish(run);
        _player.reset();
        // This must precede the change of index, which alters what `current()` means. Adding the
        // nominal duration, not the time that was sought, is what leaves the surplus to the next
        // action.
        _currentStart += current().duration();
        ++_index;
    }

    std::shared_ptr<const std::vector<Action>> _actions;
    std::uint64_t _count;
    std::uint64_t _index = 0;
    double _currentStart = 0;
    std::unique_ptr<ActionPlayer> _player;
};

Action chain(double seconds, std::vector<Action> actions, std::uint64_t count) {
    return {seconds, [list = std::make_shared<const std::vector<Action>>(std::move(actions)), count] {
                return std::make_unique<ChainPlayer>(list, count);
            }};
}

class GroupPlayer final : public ActionPlayer {
public:
    GroupPlayer(const std::vector<Action>& actions, double duration) : _duration(duration) {
        for (const Action& action : actions)
            _members.push_back({action.makePlayer(), action.duration()});
    }

    void seek(const RunningAction& run, double seconds) override {
        for (Member& member : _members) {
            // Members shorter than the group finish at their own time; those as long as the group
            // stay open until `finish`, which lets an ease overshoot. With 0.2 s and 0.5 s, a seek
            // to 0.3 finishes the first and moves the second.
            if (member.duration < _duration && seconds >= member.duration)
                finishMember(run, member);
            else if (member.player && !run.isOver())
                member.player->seek(run, seconds);
        }
    }

    void finish(const RunningAction& run) override {
        for (Member& member : _members)
            finishMember(run, member);
    }

private:
    struct Member {
        std::unique_ptr<ActionPlayer> player;
        double duration;
    };

    static void finishMember(const RunningAction& run, Member& member) {
        // Moving the player out marks the member as done, so the later `finish` of the group does
        // not finish it twice.
        if (const auto player = std::move(member.player); player && !run.isOver())
            player->finish(run);
    }

    std::vector<Member> _members;
    double _duration;
};

} // namespace

Action delay(float seconds) {
    return after(seconds, nullptr);
}

Action call(Callback<> function) {
    return after(0, [held = std::move(function)](Node&) { held(); });
}

Action removeSelf() {
    return after(0, [](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    double seconds = 0;
    for (const Action& action : actions)
        seconds += action.duration();
    // Taken before the list is moved from. An endless member makes the sum above infinite, and so
    // the sequence endless too.
    const std::size_t count = actions.size();
    return chain(seconds, std::move(actions), count);
}

Action together(std::vector<Action> actions) {
    double seconds = 0;
    for (const Action& action : actions)
        seconds = std::max(seconds, action.duration());
    return {seconds,
            [members = std::move(actions), seconds] { return std::make_unique<GroupPlayer>(members, seconds); }};
}

Action repeat(const Action& action, int times) {
    if (times <= 0)
        return delay(0);
    return chain(action.duration() * times, {action}, static_cast<std::uint64_t>(times));
}

Action forever(const Action& action) {
    // A pass of zero length would never move the chain's start time, and its loop would go on
    // within a single step. With the added delay, a step of 1/60 s covers about 17 passes at most.
    const Action pass =
        action.duration() < kShortestEndlessPass ? sequence({action, delay(kShortestEndlessPass)}) : action;
    return chain(std::numeric_limits<double>::infinity(), {pass}, std::numeric_limits<std::uint64_t>::max());
}

} // namespace engine
