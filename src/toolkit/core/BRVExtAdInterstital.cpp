/*
 * Passes requests for full-screen ads to the platform layer and its event codes back to three
 * callbacks. The single instance registers itself when it is first asked for, so events reach
 * these callbacks only after that.
 */
#include "toolkit/core/BRVExtAdInterstital.h"

#include "toolkit/core/BRVExtPlatform.h"

namespace brv {

BRVExtAdInterstital& BRVExtAdInterstital::getInstance() {
    static BRVExtAdInterstital instance;
    return instance;
}

BRVExtAdInterstital::BRVExtAdInterstital() {
    BRVExtPlatform::setOnAdEventInterstitial([this](int code) { onEvent(EVENT{code}); });
}

bool BRVExtAdInterstital::available() const {
    return BRVExtPlatform::availableAdInterstitial();
}

void BRVExtAdInterstital::load() {
    if (!available())
        BRVExtPlatform::loadAdInterstitial();
}

void BRVExtAdInterstital::show() {
    if (available())
        BRVExtPlatform::showAdInterstitial();
}

void BRVExtAdInterstital::reset() {
    _on_open = _on_close = _on_click = nullptr;
}

void BRVExtAdInterstital::onEvent(EVENT event) {
    // Without a default case, a code outside the enum falls through and calls nothing.
    switch (event) {
    case EVENT::OPENED: _on_open(); break;
    case EVENT::CLOSED: _on_close(); break;
    case EVENT::CLICKED: _on_click(); break;
    }
}

} // namespace brv
