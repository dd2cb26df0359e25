import com.orvix.MoPubPlugin;
import com.orvix.PlatformImplementation;
import com.vantorra.tarno.GameActivity;

/** Loads a library and runs the named test in it; without a name, calls each native method once. */
public class Launcher {
    private static native boolean passes(String test);

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        GameActivity.initCricket(new Object());
        if (arguments.length > 1) {
            System.exit(passes(arguments[1]) ? 0 : 1);
        }

        GameActivity.reportEvents(0);
        PlatformImplementation.execScheduled(null);
        MoPubPlugin.emitEvent("EmitSdkInitializedEvent", "", null, "");
    }
}
