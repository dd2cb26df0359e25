#pragma once

#include "engine/skeleton/Pose.h"

namespace engine {

/// Seconds of cross-fade, by the animation that ends and the one that follows.
using Mixes = std::map<std::pair<const Animation*, const Animation*>, float>;

/// Plays animations one after another on a pose.
class Track {
public:
    struct Entry {
        const Animation* animation = nullptr;
        bool loops = false;
    };
    using Events = std::vector<const std::string*>;

    /// The mixes must outlast the track.
    explicit Track(const Mixes& mixes) : _mixes(&mixes) {}

    const Entry& current() const { return _current; }

    /// Starts from `pose`, and drops the queue.
    void play(Entry entry, const Pose& pose);
    void enqueue(Entry entry, const Pose& pose);

    /// Moves on, writes the pose, and appends the names of the events passed.
    void advance(float seconds, Pose& pose, Events& events);
    /// Writes the pose of this moment.
    void apply(Pose& pose) const;

private:
    /// A number that is on its way from where the earlier animation left it.
    struct Handover {
        std::size_t channel;
        float from;
    };

    void start(Entry entry, const Pose& pose);
    void startNextPass(const Pose& pose);
    void rewind();
    bool repeats() const;
    void collectEvents(Events& events);

    const Mixes* _mixes;
    Entry _current;
    std::vector<Entry> _queue;
    float _time = 0;
    std::size_t _nextEvent = 0;

    std::vector<Handover> _handovers;
    float _mixSeconds = 0;
    float _mixElapsed = 0;
};

} // namespace engine
