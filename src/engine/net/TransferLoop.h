#pragma once

#include "engine/net/Transfer.h"

#include <map>
#include <mutex>
#include <thread>

namespace engine {

/// The thread on which all transfers run. Destroying it abandons them at once.
class TransferLoop {
public:
    TransferLoop();
    ~TransferLoop();

    void add(std::unique_ptr<Transfer> transfer);

private:
    void run(const std::stop_token& stop);
    void startArrivals();
    void finishCompleted();

    CURLM* _multi = nullptr;
    /// Belongs to the thread.
    std::map<CURL*, std::unique_ptr<Transfer>> _running;

    std::mutex _arrivalsMutex;
    std::vector<std::unique_ptr<Transfer>> _arrivals;

    std::jthread _thread;
};

} // namespace engine
