#include "desktop/Services.h"

#include "desktop/java/Activity.h"
#include "desktop/java/AdPlugin.h"
#include "desktop/java/KitPlatform.h"
#include "game_state/ProductSettings.h"
#include "toolkit/core/BRVTimeTracker.h"
#include "toolkit/core/Http.h"

namespace desktop {

void installServices(const ProductSettings& settings) {
    installActivity(settings.supportEmail);
    installKitPlatform();
    installAdPlugin({.videosAvailable = settings.videosAvailable, .consentLawApplies = settings.consentLawApplies});

    brv::setNetworkProbeAddress(settings.reachabilityProbeURL);
    brv::BRVTimeTracker& tracker = brv::BRVTimeTracker::getInstance();
    tracker.setServerName(settings.timeServerURL);
    // Without a server the time would never be known, and the daily chest would never open.
    tracker.setTimerSyncEnabled(!settings.timeServerURL.empty());
}

} // namespace desktop
