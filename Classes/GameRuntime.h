#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class JavaHost;
class RecordingJavaHost;
namespace eng {
class AudioEngine;
}

// The game as every host drives it (the JNI library, the desktop window, the headless
// runner). One game per process, like the globals it runs on. All calls but the four Java
// callbacks must come from the engine thread: the thread that called start().
class GameRuntime {
  public:
    struct Setup {
        int frameWidth = 768; // surface size in pixels
        int frameHeight = 1024;
        std::string settingsPath;             // the persisted key-value store
        std::string writablePath;             // where the game writes its pictures
        std::vector<std::string> searchPaths; // asset folders, first hit wins
        JavaHost* javaHost = nullptr;         // not owned; null: calls are only recorded
        eng::AudioEngine* audio = nullptr;    // not owned; null: the recording backend
        bool echoLog = true;                  // debug lines also go to stderr
        // Draw every frame into the GL context current on the engine thread (it must stay
        // current until stop()). Off for logic-only runs.
        bool render = false;
    };

    // First surface creation: sets up files, settings and services, then runs the launch.
    static void start(const Setup& setup);
    static bool started();
    // Shuts the game down (tests, runner exit): the running scene and the services go.
    static void stop();

    // One frame: the fixed 1/60 s step unless the host measures real time.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static void frame(float seconds = kFrameSeconds);
    // The surface was re-created after its graphics context was lost.
    // `recreateContext` (if given) replaces the GL context while the old one can still save
    // what only it holds; afterwards every texture and shader is made again and the
    // notification "event_come_to_foreground" is posted.
    static void surfaceRecreated(const std::function<void()>& recreateContext = {});
    static void enterBackground();
    static void enterForeground();

    // View coordinates: pixels, origin top left.
    static void touchBegan(int id, float x, float y);
    static void touchMoved(int id, float x, float y);
    static void touchEnded(int id, float x, float y);
    static void backKey();

    // The Java side's callbacks; safe from any thread (queued to the next frame when they
    // do not arrive on the engine thread).
    static void bannerRoomReported(const std::string& text);
    static void adColonyAdAvailable();
    static void adColonyVideoShown();
    static void shareDone();

    // The state dump of the headless runner's contract, as JSON text.
    static std::string stateJson();
    // Every call made into the Java side since start (null before start).
    static const RecordingJavaHost* bridgeCalls();
};
