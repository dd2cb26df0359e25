package com.orvix;

import com.vantorra.tarno.Calls;

public class MoPubPlugin {
    private static boolean videoLoaded;

    public static native void emitEvent(String name, String first, String second, String third);

    public static void initializeSdk(String unit, String second, String third, String fourth) {
        Calls.note(unit, second, third, fourth);
    }
    public static boolean isSdkInitialized() { return true; }

    public static void createBannerAd(String unit) { Calls.note(unit); }
    public static void destroyBannerAd() { Calls.note(); }

    public static void requestInterstitialAd(String unit) { Calls.note(unit); }
    public static boolean hasInterstitialAd(String unit) { return false; }
    public static void showInterstitialAd(String unit) { Calls.note(unit); }

    public static void requestRewardedAd(String unit) { videoLoaded = true; }
    public static boolean hasRewardedAd(String unit) { return videoLoaded; }
    public static void showRewardedAd(String unit) {
        emitEvent("EmitRewardedVideoReceivedRewardEvent", unit, "50 💎", null);
        emitEvent("EmitRewardedVideoClosedEvent", unit, "", "");
    }

    public static int gdprApplies() { return 1; }
    public static String getPersonalInfoConsentState() { return Calls.answer("unknown"); }
    public static void grantConsent() { Calls.note(); }
    public static void revokeConsent() { Calls.note(); }
}
