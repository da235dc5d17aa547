package org.vantrelle.app;

/** Stand-in for the app's main activity: records the promotion and language calls. */
public class MainActivity {
    private static final MainActivity instance = new MainActivity();

    public static MainActivity showMore() {
        Recorder.record("showMore");
        return instance;
    }

    public static MainActivity hideMore() {
        Recorder.record("hideMore");
        return instance;
    }

    public static MainActivity mainScreenTrue() {
        Recorder.record("mainScreenTrue");
        return instance;
    }

    public static MainActivity mainScreenFalse() {
        Recorder.record("mainScreenFalse");
        return instance;
    }

    public static MainActivity getInstance() {
        Recorder.record("getInstance");
        return instance;
    }

    public static void call_multilang(String code) {
        Recorder.record("call_multilang", code);
    }
}
