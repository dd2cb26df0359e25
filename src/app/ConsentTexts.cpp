/*
 * Chooses the words and the privacy address that the consent view shows. Each text is asked of the
 * publisher kit by its code, and messageOr puts a built-in English text in place of an answer that
 * is empty or merely repeats the code. The address has a fallback too, but is judged by
 * isWebAddress.
 */
#include "app/ConsentTexts.h"

#include "engine/core/Log.h"
#include "engine/services/Shell.h"
#include "game_state/ProductSettings.h"
#include "publisher_kit/Orvix.h"

namespace {

constexpr const char* kAppTitle = "Tarno Zuvir";
constexpr const char* kDefaultTop =
    "I hereby consent to Orvane's processing of my personal data to personalize and improve the game and serving "
    "targeted advertisements in the game through advertising networks and their partners based on my personal "
    "preferences.";
constexpr const char* kDefaultBottom =
    "By checking ON the box above, I accept that I’ve read and agreed with Privacy Policy and I accept that my age is "
    "older than 16. I understand that I can always withdraw my consent at any time from within Settings in the game.";

/// The kit answers a code that it does not know with the code itself.
std::string messageOr(const std::string& code, const std::string& fallback) {
    const std::string message = Orvix::getConfigLocalizedString(code);
    // For "gdpr_popup_button_ok", an empty answer or the code itself gives "OK"; anything else is
    // kept.
    return message.empty() || message == code ? fallback : message;
}

} // namespace

ConsentTexts ConsentTexts::current() {
    return {.title = messageOr("gdpr_popup_title", engine::format("%s GDPR", kAppTitle)),
            .top = messageOr("gdpr_popup_text_top", kDefaultTop),
            .accept = messageOr("gdpr_popup_button_accept", "Accept"),
            .ok = messageOr("gdpr_popup_button_ok", "OK"),
            .bottom = messageOr("gdpr_popup_text_bottom", kDefaultBottom)};
}

// A code that the kit does not know comes back as itself, which is no web address, so that case
// falls to the product settings as well.
std::string privacyPolicyAddress() {
    const std::string remote = Orvix::getConfigLocalizedString("gdpr_privacy_url");
    return engine::isWebAddress(remote) ? remote : ProductSettings::current().privacyURL;
}
