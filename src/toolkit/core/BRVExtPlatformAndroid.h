/*
 * Calls the activity's Java methods by name and holds one callback for each kind of event.
 * Requests go out through the call templates, and the activity's codes come back through the
 * native methods, which hand them on unchanged. No lock guards the callbacks, so setting and
 * running them has to stay on one thread.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/java/Java.h"

namespace brv {

/// The Java half of `BRVExtPlatform`: the activity's class, and the events that it reports on the game thread.
class BRVExtPlatformAndroid {
public:
    static constexpr engine::java::Class kActivity{"com/vantorra/tarno/GameActivity"};

    BRVExtPlatformAndroid() = delete;

    template <class... Args>
    static void callVoidFunction(const std::string& method, const Args&... arguments) {
        kActivity.call(method, arguments...);
    }
    static bool callBoolFunction(const std::string& method) { return kActivity.call<bool>(method); }

    static void showLocalNotification(int id, int delaySeconds, const std::string& text) {
        // The text goes first here: (7, 60, "Hi") is sent as "Hi", 7, 60.
        kActivity.call("showLocalNotification", text, id, delaySeconds);
    }
    static void cancelLocalNotification(int id) { kActivity.call("cancelLocalNotification", id); }

    static void setOnAdEventInterstitial(engine::Callback<int> callback) {
        // Replaces the callback set before, so there is one listener at a time.
        _on_ad_event_interstitial_callback = std::move(callback);
    }
    static void setOnAdEventVideo(engine::Callback<int> callback) { _on_ad_event_video_callback = std::move(callback); }
    static void setOnShareEventCallback(engine::Callback<int> callback) {
        _on_share_event_callback = std::move(callback);
    }

    // The activity's native methods.
    static void on_ad_event_interstitial(int code) { _on_ad_event_interstitial_callback(code); }
    static void on_ad_event_video(int code) { _on_ad_event_video_callback(code); }
    static void on_share_event(int code) { _on_share_event_callback(code); }

private:
    // Inline, so that all sources that include this header share the same callbacks.
    static inline engine::Callback<int> _on_ad_event_interstitial_callback;
    static inline engine::Callback<int> _on_ad_event_video_callback;
    static inline engine::Callback<int> _on_share_event_callback;
};

} // namespace brv
