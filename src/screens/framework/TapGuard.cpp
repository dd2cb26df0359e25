/*
 * Turns a button's touches off for a moment.
 */
#include "screens/framework/TapGuard.h"

#include "toolkit/core/NodeActions.h"

void ignoreSecondTap(brv::BRVNodeButton* button) {
    // Otherwise the timer would switch on a button that was meant to stay off.
    if (!button->getTouchEnabled())
        return;
    button->setTouchEnabled(false);
    brv::runDelayedCallback(button, kSecondTapSeconds, [button] { button->setTouchEnabled(true); });
}
