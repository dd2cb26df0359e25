/*
 * Plays one animation after another and writes their values into a pose. When an animation starts,
 * the track notes where each number that changes hands stands, and apply fades from there to the
 * new value. A step of time is split at the end of each pass, so what is left over goes to the
 * next pass or the next animation in the queue. Advancing and applying need a current animation,
 * so play or enqueue has to come first.
 */
#include "engine/skeleton/Track.h"

namespace engine {

namespace {

/// A shorter loop is held as a still pose. With the limit on passes, this bounds the work that a damaged file can
/// cause.
constexpr float kShortestLoopSeconds = 0.001f;
// Whatever is left of a step after this many passes is dropped. A loop of 0.001 seconds thus plays
// at most about one second in a step.
constexpr int kMaxPassesPerStep = 1000;

} // namespace

void Track::play(Entry entry, const Pose& pose) {
    _queue.clear();
    start(entry, pose);
}

void Track::enqueue(Entry entry, const Pose& pose) {
    // A finished animation that is held at its end is still current, so the entry waits in the
    // queue and the next advance starts it.
    if (_current.animation)
        _queue.push_back(entry);
    else
        start(entry, pose);
}

void Track::advance(float seconds, Pose& pose, Events& events) {
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        const float duration = _current.animation->duration;
        // At 0.9 in a pass of 1 second, a step of 0.3 leaves 0.2 for the next pass, and the mix
        // moves on by the 0.1 used here.
        const float leftOver = _time + seconds - duration;
        _mixElapsed += std::min(seconds, duration - _time);
        _time = std::min(_time + seconds, duration);
        collectEvents(events);

        const bool holdsEnd = leftOver >= 0 && _queue.empty() && !repeats();
        // The fade goes on while the last frame is held, so it gets the rest of the step as well.
        if (holdsEnd)
            _mixElapsed += leftOver;
        // Needed at the end of each pass and not just the last, because start reads from the pose
        // where the numbers stand.
        apply(pose);
        // Cleared only after apply, which has just written the final values without a fade. From
        // here on, numbers that this animation does not key are left alone.
        if (_mixElapsed >= _mixSeconds)
            _handovers.clear();
        if (leftOver < 0 || holdsEnd)
            return;

        startNextPass(pose);
        seconds = leftOver;
    }
}

void Track::apply(Pose& pose) const {
    // Numbers that the new animation does not key head back to the set-up pose; the others are
    // overwritten just below.
    for (const Handover& handover : _handovers)
        pose.set(handover.channel, pose.data().setUpPose[handover.channel]);

    for (const Timeline& timeline : _current.animation->timelines)
        pose.set(timeline.channel, timeline.valueAt(_time));
    for (const AttachmentTimeline& timeline : _current.animation->attachments)
        if (const std::string* name = timeline.nameAt(_time))
            pose.setAttachment(timeline.slot, *name);

    // After 0.1 of a 0.4 second mix, a number going from 80 to 0 stands at 60. The test also
    // prevents a division by zero when there is no mix.
    if (_mixElapsed < _mixSeconds)
        for (const auto& [channel, from] : _handovers)
            pose.set(channel, std::lerp(from, pose.get(channel), _mixElapsed / _mixSeconds));
}

void Track::start(Entry entry, const Pose& pose) {
    const SkeletonData& data = pose.data();

    // Where each number that changes hands is heading.
    std::map<std::size_t, float> targets;
    // Later writes win: the set-up value for what an unfinished fade or the old animation moved,
    // then the first value of the new animation.
    for (const Handover& handover : _handovers)
        targets[handover.channel] = data.setUpPose[handover.channel];
    if (_current.animation)
        for (const Timeline& timeline : _current.animation->timelines)
            targets[timeline.channel] = data.setUpPose[timeline.channel];
    for (const Timeline& timeline : entry.animation->timelines)
        targets[timeline.channel] = timeline.valueAt(0);

    _handovers.clear();
    for (const auto& [channel, target] : targets) {
        // A bone at 370 degrees that heads for 0 starts its fade at 0 + remainder(370, 360) = 10,
        // and so turns back by 10 degrees.
        const float now = pose.get(channel);
        // A bone that has made whole turns does not unwind them.
        _handovers.push_back({channel, data.isRotation(channel) ? target + std::remainder(now - target, 360.f) : now});
    }

    // A first animation has no predecessor, and setMix stores no pair with a null, so it starts
    // without a fade.
    const auto mix = _mixes->find({_current.animation, entry.animation});
    _mixSeconds = mix == _mixes->end() ? 0 : mix->second;
    _mixElapsed = 0;
    _current = entry;
    rewind();
}

void Track::startNextPass(const Pose& pose) {
    // A loop repeats only while nothing is queued; otherwise it gives way at the end of its pass.
    if (_queue.empty())
        return rewind();
    start(_queue.front(), pose);
    _queue.erase(_queue.begin());
}

void Track::rewind() {
    _time = 0;
    _nextEvent = 0;
}

bool Track::repeats() const {
    return _current.loops && _current.animation->duration >= kShortestLoopSeconds;
}

// _nextEvent carries over from step to step, so an event is reported once in each pass, even one
// at time 0. The pointers refer to names inside the animation, which must outlive the list.
void Track::collectEvents(Events& events) {
    const std::vector<NamedKey>& keys = _current.animation->events;
    for (; _nextEvent < keys.size() && keys[_nextEvent].time <= _time; ++_nextEvent)
        events.push_back(&keys[_nextEvent].name);
}

} // namespace engine
