#pragma once

namespace desktop {

struct AdOptions {
    bool videosAvailable = true;
    bool consentLawApplies = false;
};

/// Answers the publisher kit's calls to its ad plug-in. A rewarded video is the toolkit's placeholder, and the
/// player's consent is remembered. There are no banners or interstitials.
void installAdPlugin(AdOptions options);

} // namespace desktop
