#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <mutex>

namespace engine {

/// Hands out game time: to the actions and updates of running nodes, and to jobs that belong to no node.
class Scheduler {
public:
    /// Calls `job` with the time since its last call: every `interval` seconds, or in every step when that is 0.
    /// It replaces any job that has the same key.
    void schedule(const std::string& key, float interval, Callback<float> job);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    /// Runs `task` once, on the game thread, at the start of the next step. Any thread may call this.
    void post(Callback<> task);

    void step(float seconds);
    std::uint64_t currentStep() const { return _currentStep; }

    /// Drops every node, job and task.
    void clear();

private:
    friend class Node;

    struct Job {
        std::string key;
        float interval;
        Callback<float> function;
        float elapsed = 0;
    };

    void enrol(Node& node);
    void runPosted();
    void stepNodes(float seconds);
    void stepJobs(float seconds);

    std::uint64_t _currentStep = 0;
    /// Only the nodes that have something to do, so that a still wall of rocks costs nothing.
    std::vector<Ref<Node>> _nodes;
    std::vector<Job> _jobs;

    std::mutex _postedMutex;
    std::vector<Callback<>> _posted;
};

} // namespace engine
