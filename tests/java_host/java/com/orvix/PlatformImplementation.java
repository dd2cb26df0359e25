package com.orvix;

import com.vantorra.tarno.Calls;
import java.util.Set;
import java.util.TreeSet;

public class PlatformImplementation {
    private static final Set<String> jobs = new TreeSet<>();
    private static String version;

    public static native void execScheduled(String name);

    public static void init() { Calls.note(); }
    public static boolean isReady() { return true; }
    public static String getApplicationVersion() { return version; }
    public static String getIdfa() { return null; }
    public static String getIdfv() { return Calls.answer("device"); }
    public static String getDeviceOs() { return Calls.answer("JVM"); }
    public static String getDeviceModel() { return Calls.answer("Größe 🧗"); }
    public static String getLanguage() { return Calls.answer("en-US"); }
    public static void showRateAppPopup() { Calls.note(); }
    public static void initTenjin(String key) { Calls.note(key); }
    public static void sendEventToTenjin(String event) { Calls.note(event); }
    public static void initGameAnalytics(String gameKey, String secretKey, String build) {
        Calls.note(gameKey, secretKey, build);
    }

    public static void runScheduled(String name, float periodSeconds) {
        Calls.note(name, periodSeconds);
        jobs.add(new String(name));
    }

    public static void cancelScheduled(String name) {
        Calls.note(name);
        jobs.remove(name);
    }

    public static void setVersion(String text) { version = text; }

    /** Runs every job once, whatever its period. */
    public static void tick() { new TreeSet<>(jobs).forEach(PlatformImplementation::execScheduled); }
}
