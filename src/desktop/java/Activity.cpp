/*
 * Binds the activity methods that the toolkit calls by name to functions that run on the desktop.
 * `installActivity` goes through three groups of definitions, each of which adds its handlers to
 * the one class description, `kActivity`. A handler runs only when its method is called, so it
 * looks up the current shell or the director at that moment.
 */
#include "desktop/java/Activity.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/services/Shell.h"
#include "toolkit/core/BRVExtPlatform.h"
#include "toolkit/core/BRVExtPlatformAndroid.h"

using namespace engine;
using brv::BRVExtPlatformAndroid;

namespace desktop {

namespace {

constexpr java::Class kActivity = BRVExtPlatformAndroid::kActivity;

/// In the next step, since the game sets its callback only after it has asked for the share.
void completeShare(const std::string& message) {
    // The message is captured by copy, because the caller's string may be gone when the posted job
    // runs. The event follows the message box within the same job.
    Director::getInstance().scheduler().post([message] {
        Shell::current().showMessageBox(message, "Share");
        BRVExtPlatformAndroid::on_share_event(brv::BRVExtPlatform::kShareCompleted);
    });
}

void defineSharing(const std::string& supportEmail) {
    kActivity.define("openURL", [](const std::string& address) { Shell::current().openURL(address); });
    kActivity.define("share", completeShare);
    // The form with a picture differs from the one above only in its parameters. It puts the path
    // below the text and goes on through `completeShare`, so it reports completion in the same
    // way.
    kActivity.define("share", [](const std::string& text, const std::string& picturePath) {
        completeShare(text + "\n\nYour picture is saved as\n" + picturePath);
    });
    // The address is copied into the handler, which outlives the installing call. Of the
    // attachments only the number is logged.
    kActivity.define("sendEmail", [supportEmail](const java::TextMap& attachments, const std::string& subject,
                                                 const std::string& version) {
        log(format("Mail to %s: \"%s\", version %s, %zu attachments", supportEmail.c_str(), subject.c_str(),
                   version.c_str(), attachments.size()));
    });
}

void defineNotifications() {
    kActivity.define("showLocalNotification", [](const std::string& text, int id, int delaySeconds) {
        log(format("Notification %d in %d s: %s", id, delaySeconds, text.c_str()));
    });
    kActivity.define("cancelLocalNotification", [](int id) { log(format("Notification %d cancelled", id)); });
}

/// The game's videos come through the publisher kit instead.
void defineNoAds() {
    for (const char* query : {"availableAdInterstitial", "availableAdVideo"})
        kActivity.define(query, [] { return false; });
    for (const char* request :
         {"showAdBanner", "hideAdBanner", "loadAdInterstitial", "showAdInterstitial", "showAdVideo"})
        kActivity.define(request, [] {});
}

} // namespace

void installActivity(const std::string& supportEmail) {
    defineSharing(supportEmail);
    defineNotifications();
    defineNoAds();
}

} // namespace desktop
