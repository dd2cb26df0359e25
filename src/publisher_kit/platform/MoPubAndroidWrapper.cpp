/*
 * Turns what the Java plug-in reports into C++ terms. An event comes in through `emitEvent`, is
 * logged with all its texts, and is then matched by name against the handlers of `AdsManager`. The
 * consent state is asked for on demand and mapped from text to an enum. Nothing is stored here, so
 * what an event changes lies behind `AdsManager`.
 */
#include "publisher_kit/platform/MoPubAndroidWrapper.h"

#include "engine/core/Log.h"
#include "publisher_kit/AdsManager.h"

namespace OrvixInternal {

MoPubAndroidWrapper::ConsentStatus MoPubAndroidWrapper::currentConsentStatus() {
    const auto state = kJava.call<std::string>("getPersonalInfoConsentState");
    // Only two exact spellings are told apart; every other answer ends as `Other`.
    if (state == "unknown")
        return ConsentStatus::Unknown;
    return state == "explicit_no" ? ConsentStatus::ExplicitNo : ConsentStatus::Other;
}

void MoPubAndroidWrapper::emitEvent(const std::string& name, const std::string& first, const std::string& second,
                                    const std::string& third) {
    engine::log("Recieved event " + name + " " + first + " " + second + " " + third);
    onReceivedEvent(name, second);
}

void MoPubAndroidWrapper::onReceivedEvent(const std::string& name, const std::string& detail) {
    // Start-up polls for the SDK instead.
    if (name == "EmitSdkInitializedEvent")
        return;

    // Holds the function, not the manager: `getInstance` runs only in the branch that matches, so
    // an unknown event never reaches the manager.
    const auto ads = AdsManager::getInstance;
    // These names must equal the ones Java sends, letter for letter. The loaded, dismissed and
    // closed branches drop `detail`, since their handlers take no argument.
    if (name == "EmitInterstitialLoadedEvent")
        ads().onInterstitialLoadedEvent();
    else if (name == "EmitInterstitialFailedEvent")
        ads().onInterstitialFailedEvent(detail);
    else if (name == "EmitInterstitialShownEvent")
        ads().onInterstitialShownEvent(detail);
    else if (name == "EmitInterstitialClickedEvent")
        ads().onInterstitialClickedEvent(detail);
    else if (name == "EmitInterstitialDismissedEvent")
        ads().onInterstitialClosedEvent();
    else if (name == "EmitRewardedVideoLoadedEvent")
        ads().onRewardedLoadedEvent();
    else if (name == "EmitRewardedVideoFailedEvent")
        ads().onRewardedFailedEvent(detail);
    else if (name == "EmitRewardedVideoFailedToPlayEvent")
        ads().onRewardedFailedToPlayEvent(detail);
    else if (name == "EmitRewardedVideoReceivedRewardEvent")
        ads().onRewardedReceivedRewardEvent(detail);
    else if (name == "EmitRewardedVideoClickedEvent")
        ads().onRewardedClickedEvent(detail);
    else if (name == "EmitRewardedVideoClosedEvent")
        ads().onRewardedClosedEvent();
    else
        engine::log("Unknown event from MoPub " + name);
}

} // namespace OrvixInternal
