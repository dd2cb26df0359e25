package com.vantorra.tarno;

import java.util.Map;

/** Lacks availableAdInterstitial on purpose. */
public class GameActivity {
    public static native void initCricket(Object context);
    private static native void on_ad_event_interstitial(int code);
    private static native void on_ad_event_video(int code);
    private static native void on_share_event(int code);

    public static void showAdBanner() { Calls.note(); }
    public static void hideAdBanner() { Calls.note(); }
    public static void loadAdInterstitial() { Calls.note(); }
    public static void showAdInterstitial() { Calls.note(); }
    public static void showAdVideo() { Calls.note(); }
    public static boolean availableAdVideo() { return true; }
    public static void share(String text) { Calls.note(text, text.codePointCount(0, text.length())); }
    public static void share(String text, String picturePath) { Calls.note(text, picturePath); }
    public static void sendEmail(Map<String, String> fields, String subject, String version) {
        Calls.note(fields, subject, version);
    }
    public static void openURL(String address) { throw new IllegalStateException("no browser"); }
    public static void showLocalNotification(String text, int id, int delaySeconds) { Calls.note(text, id, delaySeconds); }
    public static void cancelLocalNotification(int id) { Calls.note(id); }

    public static void reportEvents(int firstCode) {
        on_ad_event_interstitial(firstCode);
        on_ad_event_video(firstCode + 1);
        on_share_event(firstCode + 2);
    }
}
