#pragma once

#include <string>

namespace test {

/// An ad plug-in whose videos end as the test says. It takes the place of any plug-in installed before it, and must
/// live for as long as the game steps.
class ScriptedAds {
public:
    enum class Outcome {
        Pays,
        ClosedEarly,
        /// Fails to play, then closes.
        Fails,
        /// Goes on until the test calls `finish`.
        Stalls,
    };

    ScriptedAds();
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    /// Ends a stalled video. As always, the game hears of it in the next step.
    void finish(Outcome ending);

    /// How videos end, within the call that shows them.
    Outcome outcome = Outcome::Pays;
    bool videoAvailable = true;
    int videosShown = 0;

    bool consentLawApplies = false;
    /// "unknown", "explicit_yes" or "explicit_no".
    std::string consent = "unknown";
};

} // namespace test
