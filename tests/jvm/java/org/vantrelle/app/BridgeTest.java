package org.vantrelle.app;

import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Loads libvantrelle.so into this JVM, launches the game at 768 x 1024 and checks what the
 * native side told the Java side and what its state dump says. Exit status 0 when all hold.
 */
public final class BridgeTest {
    private static int failures = 0;

    private BridgeTest() {}

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) {
            failures++;
        }
    }

    private static void frames(int count) {
        for (int i = 0; i < count; i++) {
            GameLib.nativeRender();
        }
    }

    private static double number(String json, int from, String key) {
        Matcher m = Pattern.compile("\"" + Pattern.quote(key) + "\":\\s*(-?[0-9.eE+-]+)")
                .matcher(json);
        return m.find(from) ? Double.parseDouble(m.group(1)) : Double.NaN;
    }

    private static String array(String json, int from, String key) {
        Matcher m = Pattern.compile("\"" + Pattern.quote(key) + "\":\\s*\\[([^\\]]*)\\]")
                .matcher(json);
        return m.find(from) ? m.group(1).replace(" ", "") : "";
    }

    private static List<Float> floats(String commaSeparated) {
        List<Float> out = new ArrayList<>();
        for (String part : commaSeparated.split(",")) {
            if (!part.isEmpty()) {
                out.add(Float.parseFloat(part));
            }
        }
        return out;
    }

    private static int occurrences(String text, String part) {
        int count = 0;
        for (int i = text.indexOf(part); i >= 0; i = text.indexOf(part, i + 1)) {
            count++;
        }
        return count;
    }

    // The banner report comes from the Java UI thread, not from the render thread.
    private static void reportBannerFromAnotherThread(String room) throws InterruptedException {
        Thread ui = new Thread(() -> NativeBridge.ScaleMyView(room));
        ui.start();
        ui.join();
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("vantrelle");
        GameLib.nativeInit(768, 1024);
        frames(2);

        List<String> calls = Recorder.calls();
        check(calls.contains("call_multilang(13)"), "launch tells Java the language code 13");
        String trackingId = System.getenv("VANTRELLE_ANALYTICS_ID");
        check(calls.contains("setTrackerWithTrackingId(" + trackingId + ")"),
                "launch gives analytics the tracking id " + trackingId);

        String before = GameLib.nativeStateJson();
        check(number(before, before.indexOf("\"settings\""), "Scale_Ratio") == 1.0,
                "Scale_Ratio starts at 1.0");

        reportBannerFromAnotherThread("89");
        String queued = GameLib.nativeStateJson();
        check(number(queued, 0, "ScalePixels") == 100.0,
                "a report from another thread waits for the engine's next frame");
        frames(40);

        String after = GameLib.nativeStateJson();
        check(number(after, 0, "ScalePixels") == 90.0, "ScalePixels is 90 after a report of 89");
        int scene = after.indexOf("\"scene\":");
        // 90 / 100 in single precision, + 0.01 in double precision, rounded to single.
        float ratio = (float) ((double) (90f / 100f) + 0.01);
        check(floats(array(after, scene, "anchor")).equals(List.of(0.5f, 1.0f)),
                "running scene anchored at (0.5, 1.0)");
        check(floats(array(after, scene, "scale")).equals(List.of(1.0f, ratio)),
                "running scene scaled to (1.0, 0.91)");
        check((float) number(after, after.indexOf("\"settings\""), "Scale_Ratio") == ratio,
                "Scale_Ratio stored as 0.91");
        int writes = occurrences(after, "\"Scale : 0.910000\"");
        check(writes == 2, "first report logs the ratio and the value read back (" + writes + ")");

        reportBannerFromAnotherThread("89");
        frames(40);
        String again = GameLib.nativeStateJson();
        check(occurrences(again, "\"89 View Scale\"") == 2, "second report arrived");
        check(occurrences(again, "\"Scale : 0.910000\"") == writes + 1,
                "second identical report logs the ratio only and writes nothing");
        check(number(again, again.indexOf("\"scene\":"), "actions") == 0,
                "second identical report starts no animation");

        // Text beyond ASCII, and beyond 16 bits, survives the trip in and out.
        String odd = "\uff18\uff19 \ud83d\ude00";
        NativeBridge.ScaleMyView(odd);
        String oddState = GameLib.nativeStateJson();
        check(oddState.contains("banner room \\\"" + odd + "\\\" is not a whole number"),
                "a report that is not a number is refused and logged as sent");
        check(number(oddState, 0, "ScalePixels") == 90.0, "a refused report changes nothing");

        check(!again.contains("no headless GL context"), "frames are drawn in a headless EGL context");

        GameLib.nativeOnPause();
        String paused = GameLib.nativeStateJson();
        int audio = paused.indexOf("\"audio\":");
        check(number(paused, audio, "music_volume") == 0.0
                        && number(paused, audio, "effects_volume") == 0.0,
                "background silences music and effects");
        GameLib.nativeOnResume();
        String resumed = GameLib.nativeStateJson();
        audio = resumed.indexOf("\"audio\":");
        check(number(resumed, audio, "music_volume") == 1.0
                        && number(resumed, audio, "effects_volume") == 1.0,
                "foreground brings both back");

        // The surface comes back after its context was lost: the game draws on.
        GameLib.nativeInit(768, 1024);
        frames(3);
        String recreated = GameLib.nativeStateJson();
        check(number(recreated, 0, "frame") == number(again, 0, "frame") + 3,
                "a second surface creation does not launch again");
        check(occurrences(recreated, "\"call_multilang\"") == 1, "the language is told once");

        if (failures > 0) {
            System.out.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("all checks passed");
    }
}
