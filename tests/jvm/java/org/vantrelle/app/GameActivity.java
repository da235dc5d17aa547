package org.vantrelle.app;

/** Stand-in for the engine's activity. */
public class GameActivity {
    public static void showInterstitialAd() {
        Recorder.record("showInterstitialAd");
    }
}
