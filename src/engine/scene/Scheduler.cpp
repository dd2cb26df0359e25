/*
 * Drives one step of game time in a fixed order: posted tasks, then the actions of the enrolled
 * nodes, then their updates, then the keyed jobs. Nodes enrol themselves and are dropped at the
 * end of a step in which they have nothing left to do. Only the list of posted tasks is guarded by
 * a mutex; the rest belongs to the game thread.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(const std::string& key, float interval, Callback<float> job) {
    unschedule(key);
    _jobs.push_back({key, interval, std::move(job)});
}

void Scheduler::unschedule(const std::string& key) {
    // Only emptied here, since a job may be running; the next step erases it.
    for (Job& job : _jobs)
        if (job.key == key)
            job.function = nullptr;
}

bool Scheduler::isScheduled(const std::string& key) const {
    return std::ranges::any_of(_jobs, [&](const Job& job) { return job.function && job.key == key; });
}

void Scheduler::post(Callback<> task) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(task));
}

void Scheduler::step(float seconds) {
    ++_currentStep;
    runPosted();
    stepNodes(seconds);
    stepJobs(seconds);
}

void Scheduler::clear() {
    // With the flag left set, `askForSteps` would not enrol these nodes again.
    for (Node* node : _nodes)
        node->_scheduled = false;
    _nodes.clear();
    _jobs.clear();
    const std::lock_guard lock(_postedMutex);
    _posted.clear();
}

void Scheduler::enrol(Node& node) {
    node._scheduled = true;
    _nodes.emplace_back(&node);
}

void Scheduler::runPosted() {
    std::unique_lock lock(_postedMutex);
    const std::vector<Callback<>> tasks = std::exchange(_posted, {});
    // Unlocked before the tasks run, so that a task may itself call `post`; what it posts runs in
    // the next step.
    lock.unlock();
    for (const Callback<>& task : tasks)
        task();
}

void Scheduler::stepNodes(float seconds) {
    // Nodes that enrol meanwhile wait for the next step.
    const std::size_t count = _nodes.size();
    for (std::size_t i = 0; i < count; ++i)
        _nodes[i]->advanceActions(seconds, _currentStep);
    // The flags are read only now, since the actions may have removed, stopped or paused a node.
    for (std::size_t i = 0; i < count; ++i)
        if (Node* node = _nodes[i]; node->_wantsUpdate && node->_running && !node->_paused)
            node->update(seconds);

    for (Node* node : _nodes)
        node->_scheduled = node->needsSteps();
    std::erase_if(_nodes, [](const Node* node) { return !node->_scheduled; });
}

void Scheduler::stepJobs(float seconds) {
    const std::size_t count = _jobs.size();
    for (std::size_t i = 0; i < count; ++i) {
        Job& job = _jobs[i];
        job.elapsed += seconds;
        // The job gets the whole time since its last call, and the excess is not carried over.
        // With an interval of 0.5 and steps of 0.2 it is called in the third step with 0.6, then
        // counts from 0.
        if (job.elapsed >= job.interval)
            job.function(std::exchange(job.elapsed, 0));
    }
    std::erase_if(_jobs, [](const Job& job) { return !job.function; });
}

} // namespace engine
