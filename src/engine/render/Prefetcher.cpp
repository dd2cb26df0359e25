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
    _waiting.push_back(texture);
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
    const auto hasWork = [this] { return !_waiting.empty() && _finishedBytes < kMaxUncollectedBytes; };
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        const std::shared_ptr<Texture> texture = _waiting.front().lock();
        _waiting.pop_front();
        if (!texture)
            continue;
        lock.unlock();
        texture->decodeAhead();
        lock.lock();
        _finished.push_back({texture, texture->bytes()});
        _finishedBytes += texture->bytes();
    }
}

} // namespace engine
