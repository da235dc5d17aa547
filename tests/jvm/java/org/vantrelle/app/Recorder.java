package org.vantrelle.app;

import java.util.ArrayList;
import java.util.List;

/** Every call the native side makes into the stand-in Java classes, in order. */
final class Recorder {
    private static final List<String> calls = new ArrayList<>();

    private Recorder() {}

    static synchronized void record(String method, String... args) {
        calls.add(method + "(" + String.join(",", args) + ")");
    }

    static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }
}
