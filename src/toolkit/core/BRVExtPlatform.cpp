/*
 * Forwards each request to the Java activity by the name of its method, and each event callback to
 * the holder that the activity reports to. The names are plain strings that have to match the
 * activity's methods; the compiler can't notice when one side is renamed. Nothing is stored here.
 */
#include "toolkit/core/BRVExtPlatform.h"

#include "engine/services/Application.h"
#include "toolkit/core/BRVExtPlatformAndroid.h"

namespace brv {

using Android = BRVExtPlatformAndroid;

void BRVExtPlatform::showAdBanner() {
    Android::callVoidFunction("showAdBanner");
}

void BRVExtPlatform::hideAdBanner() {
    Android::callVoidFunction("hideAdBanner");
}

void BRVExtPlatform::loadAdInterstitial() {
    Android::callVoidFunction("loadAdInterstitial");
}

void BRVExtPlatform::showAdInterstitial() {
    Android::callVoidFunction("showAdInterstitial");
}

bool BRVExtPlatform::availableAdInterstitial() {
    // The answer is asked for anew on each call and not cached, so it can change between two
    // calls.
    return Android::callBoolFunction("availableAdInterstitial");
}

void BRVExtPlatform::showAdVideo() {
    Android::callVoidFunction("showAdVideo");
}

bool BRVExtPlatform::availableAdVideo() {
    return Android::callBoolFunction("availableAdVideo");
}

void BRVExtPlatform::share(const std::string& text) {
    Android::callVoidFunction("share", text);
}

void BRVExtPlatform::share(const std::string& text, const std::string& picturePath) {
    // Calls the same Java name as the share without a picture, so the two are told apart by their
    // arguments alone.
    Android::callVoidFunction("share", text, picturePath);
}

void BRVExtPlatform::sendEmail(const TextPairs& fields, const std::string& subject) {
    // The app's version goes along as a third argument that callers don't pass.
    Android::callVoidFunction("sendEmail", fields, subject, engine::Application::version());
}

void BRVExtPlatform::openURL(const std::string& address) {
    Android::callVoidFunction("openURL", address);
}

void BRVExtPlatform::showLocalNotification(int id, int delaySeconds, const std::string& text) {
    // Has a wrapper of its own because the activity takes the arguments in another order.
    Android::showLocalNotification(id, delaySeconds, text);
}

void BRVExtPlatform::cancelLocalNotification(int id) {
    Android::cancelLocalNotification(id);
}

void BRVExtPlatform::setOnAdEventInterstitial(engine::Callback<int> callback) {
    Android::setOnAdEventInterstitial(std::move(callback));
}

void BRVExtPlatform::setOnAdEventVideo(engine::Callback<int> callback) {
    Android::setOnAdEventVideo(std::move(callback));
}

void BRVExtPlatform::setOnShareEventCallback(engine::Callback<int> callback) {
    Android::setOnShareEventCallback(std::move(callback));
}

} // namespace brv
