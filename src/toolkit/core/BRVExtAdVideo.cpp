/*
 * Shows rewarded videos and keeps the outcome in flags, which the close callback can read. The
 * single instance starts to receive events when it is first asked for.
 */
#include "toolkit/core/BRVExtAdVideo.h"

#include "toolkit/core/BRVExtPlatform.h"

namespace brv {

BRVExtAdVideo& BRVExtAdVideo::getInstance() {
    static BRVExtAdVideo instance;
    return instance;
}

BRVExtAdVideo::BRVExtAdVideo() {
    BRVExtPlatform::setOnAdEventVideo([this](int code) { onEvent(EVENT{code}); });
}

bool BRVExtAdVideo::available() const {
    return BRVExtPlatform::availableAdVideo();
}

void BRVExtAdVideo::show() {
    if (!available())
        return;
    // Cleared only once a video is about to show, so a refused call keeps the previous outcome.
    _closed = _failed = _rewarded = false;
    BRVExtPlatform::showAdVideo();
}

void BRVExtAdVideo::reset() {
    _on_open = _on_close = nullptr;
}

void BRVExtAdVideo::onEvent(EVENT event) {
    switch (event) {
    case EVENT::OPENED: _on_open(); break;
    // Only noted here; the owner hears of it through the close callback.
    case EVENT::REWARDED: _rewarded = true; break;
    case EVENT::FAILED:
        // Set before the callback, which may ask for the outcome.
        _failed = true;
        _on_close();
        break;
    case EVENT::CLOSED:
        _closed = true;
        _on_close();
        break;
    }
}

} // namespace brv
