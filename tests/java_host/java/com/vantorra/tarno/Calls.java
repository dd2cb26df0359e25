package com.vantorra.tarno;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

/** Notes the calls that reach Java, and every object that crosses in either direction. */
public class Calls {
    private static final StringBuilder lines = new StringBuilder();
    private static final List<WeakReference<Object>> crossed = new ArrayList<>();

    public static void note(Object... arguments) {
        String caller = new Throwable().getStackTrace()[1].getMethodName();
        lines.append(caller).append(Arrays.toString(arguments)).append('\n');
        Arrays.stream(arguments).forEach(Calls::watch);
    }

    /** A copy that nothing on the Java side holds on to. */
    public static String answer(String text) {
        String copy = new String(text);
        watch(copy);
        return copy;
    }

    public static String take() {
        String taken = lines.toString();
        lines.setLength(0);
        return answer(taken);
    }

    /** While the native caller has not returned, only a local reference that it leaked keeps one of them alive. */
    public static int countSurvivors() {
        System.gc();
        return (int) crossed.stream().filter(reference -> reference.get() != null).count();
    }

    private static void watch(Object object) {
        if (object instanceof Map<?, ?> map) {
            map.keySet().forEach(Calls::watch);
            map.values().forEach(Calls::watch);
        }
        if (object instanceof Map || object instanceof String) {
            crossed.add(new WeakReference<>(object));
        }
    }
}
