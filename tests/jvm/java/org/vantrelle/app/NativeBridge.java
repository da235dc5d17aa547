package org.vantrelle.app;

/** The JNI bridge class: the share request goes to Java, four callbacks come back. */
public class NativeBridge {
    public static void SaveImageAndroidJNI(String fileName) {
        Recorder.record("SaveImageAndroidJNI", fileName);
    }

    public static native void ScaleMyView(String bannerRoom);

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();
}
