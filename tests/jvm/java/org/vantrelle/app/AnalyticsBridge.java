package org.vantrelle.app;

/** Stand-in for the analytics bridge. */
public class AnalyticsBridge {
    public static void setTrackerWithTrackingId(String trackingId) {
        Recorder.record("setTrackerWithTrackingId", trackingId);
    }

    public static void sendScreen(String screenName) {
        Recorder.record("sendScreen", screenName);
    }
}
