#include "engine/render/Prefetcher.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

/// Decoded pictures lie in memory until the game thread collects them, so the thread does not run far ahead.
constexpr std::size_t kMaxUncollectedBytes = 2 << 20;

} // namespace

Prefetcher::Prefetcher() : _thread([this](const std::stop_token& stop) { work(stop); }) {}

void Prefetcher::request(const std::shared_ptr<Texture>& texture) {
    const std::lock_guard lock(_mutex);
    _waiting.push_back({texture, texture->bytes()});
    _changed.notify_one();
}

std::shared_ptr<Texture> Prefetcher::takeFinished() {
    const std::lock_guard lock(_mutex);
    std::shared_ptr<Texture> texture;
    for (; !texture && !_finished.empty(); _finished.pop_front()) {
        texture = _finished.front().texture.lock();
        _finishedBytes -= _finished.front().bytes;
        _changed.notify_one();
    }
    return texture;
}

void Prefetcher::work(const std::stop_token& stop) {
    const auto hasWork = [this] {
        while (!_waiting.empty() && _waiting.front().texture.expired())
            _waiting.pop_front();
        // The next picture waits for room, or, if it is larger than the whole allowance, for nothing else to wait.
        return !_waiting.empty() &&
               (_finishedBytes == 0 || _finishedBytes + _waiting.front().bytes <= kMaxUncollectedBytes);
    };
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const Entry next = _waiting.front();
        _waiting.pop_front();
        const std::shared_ptr<Texture> texture = next.texture.lock();
        if (!texture)
            continue;
        lock.unlock();
        texture->decodeAhead();
        lock.lock();
        _finished.push_back(next);
        _finishedBytes += next.bytes;
    }
}

} // namespace engine
