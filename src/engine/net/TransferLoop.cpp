/*
 * Runs the transfers on one thread through libcurl's multi interface. add queues a transfer under
 * the mutex and wakes the thread, which takes it into _running, drives it and finishes it.
 * _running has no lock, so other threads may touch it only after the join.
 */
#include "engine/net/TransferLoop.h"

namespace engine {

namespace {
/// Only an upper limit: traffic, a time-out or a new transfer ends the wait.
constexpr int kIdleWaitMilliseconds = 60'000;
}

TransferLoop::TransferLoop() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

TransferLoop::~TransferLoop() {
    // The stop comes before the wake-up, or the thread could go back to sleep for up to a minute.
    // The join must precede the clean-up, since run uses _multi.
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    _thread.join();

    for (const auto& [handle, transfer] : _running)
        curl_multi_remove_handle(_multi, handle);
    _running.clear();
    _arrivals.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void TransferLoop::add(std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(_arrivalsMutex);
    _arrivals.push_back(std::move(transfer));
    // A wake-up sent while nobody polls ends the next poll at once, so this one is not lost.
    curl_multi_wakeup(_multi);
}

void TransferLoop::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        startArrivals();
        int unfinished = 0;
        curl_multi_perform(_multi, &unfinished);
        finishCompleted();
        curl_multi_poll(_multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
}

void TransferLoop::startArrivals() {
    const std::lock_guard lock(_arrivalsMutex);
    for (std::unique_ptr<Transfer>& transfer : _arrivals) {
        CURL* handle = transfer->handle();
        if (curl_multi_add_handle(_multi, handle) == CURLM_OK)
            _running[handle] = std::move(transfer);
        else
            transfer->finish(CURLE_FAILED_INIT);
    }
    _arrivals.clear();
}

void TransferLoop::finishCompleted() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        // Copied out, because removing the handle invalidates the message.
        CURL* handle = message->easy_handle;
        _running.at(handle)->finish(message->data.result);
        curl_multi_remove_handle(_multi, handle);
        _running.erase(handle);
    }
}

} // namespace engine
