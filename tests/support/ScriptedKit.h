#pragma once

#include "publisher_kit/OrvixConfig.h"
#include "support/Harness.h"
#include "support/ScriptedAds.h"

namespace test {

/// Both Java classes of the publisher kit, for tests below the desktop:
///
///     test::ScriptedKit kit;
///     kit.start(*this);
///     kit.outcome = test::ScriptedAds::Outcome::ClosedEarly;
class ScriptedKit : public ScriptedAds {
public:
    /// The device is a "Test model" with "Test OS", the identifiers "ad-id" and "device-id", and English.
    ScriptedKit();

    /// The game's app key, and the settings that the embedded configuration holds, each declared as its kind.
    static OrvixConfig embeddedConfig();

    /// Runs the kit's whole start-up on the embedded configuration, in about a third of a second of game time.
    void start(Harness& harness);
    /// Runs it with this configuration, and whatever that leads to.
    void start(Harness& harness, const OrvixConfig& config);

    /// The calls to the attribution and analytics services, each as the method's name and its arguments.
    std::vector<std::string> serviceCalls;
};

} // namespace test
