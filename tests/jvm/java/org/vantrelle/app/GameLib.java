package org.vantrelle.app;

/** What the engine's own Java part calls into the native library. */
public class GameLib {
    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeBackKey();

    public static native String nativeStateJson();
}
