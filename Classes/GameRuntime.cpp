/*
 * Runs the game for a host program: start wires the engine services, the Java bridge, the optional
 * renderer and the AppDelegate together, frame advances and draws, and stop takes it apart again.
 * These objects live in one Runtime, and a null pointer to it means no game is running. The log
 * sink, bridge and renderer are handed out as raw pointers, so stop withdraws those before Runtime
 * is destroyed. Reports from Java threads pass through onEngineThread, which runs them at once or
 * queues them on the Director.
 */
#include "GameRuntime.h"

#include "AnalyticsTrackingId.h"
#include "AppDelegate.h"
#include "RecordingJavaHost.h"
#include "SkeletonDataCache.h"
#include "StateDump.h"
#include "audio/RecordingAudioEngine.h"
#include "demoClass.h"
#include "io/FileUtils.h"
#include "io/SettingsStore.h"
#include "io/TextureCache.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "render/Renderer.h"
#include "time/Director.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

// Keeps every debug line for the state dump and, when asked, shows it as it comes.
class GameLogSink : public eng::RecordingLogSink {
  public:
    explicit GameLogSink(bool echo) : echo_(echo) {}
    void write(const std::string& line) override {
        // Recorded regardless of echo_, as stateJson hands this sink to the dump.
        RecordingLogSink::write(line);
        if (echo_) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    }

  private:
    bool echo_;
};

struct Runtime {
    // Declared first, so it is destroyed after the bridge, the app and the renderer.
    std::unique_ptr<GameLogSink> log;
    std::unique_ptr<RecordingJavaHost> bridge;
    std::unique_ptr<AppDelegate> app;
    std::unique_ptr<eng::Renderer> renderer;
    int frameWidth = 0;
    int frameHeight = 0;
    std::string writablePath;
    std::string settingsFile;
};

std::unique_ptr<Runtime> runtime;
// Read by the Java side's threads, so kept apart from the runtime itself.
std::atomic<std::thread::id> engineThread;

std::uint64_t currentFrame() {
    return eng::Director::instance().frameCount();
}

// The Java side calls back on its own threads; the game only ever runs on the engine thread.
void onEngineThread(std::function<void()> task) {
    // A default thread id matches no running thread, so before start and after stop a task is
    // queued instead of run.
    if (std::this_thread::get_id() == engineThread.load()) {
        task();
    } else {
        eng::Director::instance().post(std::move(task));
    }
}

} // namespace

void GameRuntime::start(const Setup& setup) {
    if (runtime) {
        eng::log("GameRuntime::start called twice; the running game is kept");
        return;
    }
    runtime = std::make_unique<Runtime>();
    engineThread = std::this_thread::get_id();
    runtime->log = std::make_unique<GameLogSink>(setup.echoLog);
    // Installed before the services below, so what they log while starting is recorded.
    eng::setLogSink(runtime->log.get());

    eng::FileUtils& files = eng::FileUtils::instance();
    files.setSearchPaths(setup.searchPaths);
    files.setWritablePath(setup.writablePath);
    runtime->writablePath = files.writablePath();
    eng::SettingsStore::instance().open(setup.settingsPath);
    // Keeps the last part alone: "data/settings.xml" becomes "settings.xml".
    runtime->settingsFile = std::filesystem::path(setup.settingsPath).filename().string();

    eng::AudioEngine::setCurrent(setup.audio);
    // Goes to the recording engine itself, even when setup.audio names another one.
    eng::RecordingAudioEngine::instance().setFrameSource(currentFrame);
    runtime->bridge = std::make_unique<RecordingJavaHost>(currentFrame, setup.javaHost);
    JavaHost::install(runtime->bridge.get());

    if (setup.render) {
        runtime->renderer = std::make_unique<eng::Renderer>();
        eng::Renderer::setActive(runtime->renderer.get());
    }
    runtime->frameWidth = setup.frameWidth;
    runtime->frameHeight = setup.frameHeight;
    // The launch below reads this size to set isIphone, so it has to be known first.
    eng::Director::instance().setFrameSize(static_cast<float>(setup.frameWidth),
                                           static_cast<float>(setup.frameHeight));
    runtime->app = std::make_unique<AppDelegate>();
    runtime->app->applicationDidFinishLaunching();
}

bool GameRuntime::started() {
    return runtime != nullptr;
}

void GameRuntime::stop() {
    if (!runtime) {
        return;
    }
    // The director goes first, while the renderer, audio and bridge that its scenes may use are
    // still there.
    eng::Director::instance().reset();
    SkeletonDataCache::instance().reset();
    eng::TextureCache::instance().clear();
    if (runtime->renderer) {
        // Cleared before the object dies, so the active pointer does not dangle.
        eng::Renderer::setActive(nullptr);
        runtime->renderer.reset();
    }
    eng::NotificationCenter::instance().reset();
    eng::RecordingAudioEngine::instance().reset();
    eng::AudioEngine::setCurrent(nullptr);
    eng::SettingsStore::instance().close();
    JavaHost::install(nullptr);
    eng::setLogSink(nullptr);
    runtime.reset();
    engineThread = std::thread::id();
}

void GameRuntime::frame(float seconds) {
    if (!runtime) {
        return;
    }
    // The tick precedes the drawing, so the picture shows the state just reached.
    eng::Director::instance().tick(seconds);
    if (runtime->renderer) {
        runtime->renderer->renderRunningScene(runtime->frameWidth, runtime->frameHeight);
    }
}

void GameRuntime::surfaceRecreated(const std::function<void()>& recreateContext) {
    if (!runtime) {
        return;
    }
    if (runtime->renderer) {
        // Has to come before recreateContext, so that contextLost can make the resources again
        // from what was backed up.
        runtime->renderer->backUpResources();
    }
    if (recreateContext) {
        recreateContext();
    }
    if (runtime->renderer) {
        // Shaders, buffers and textures are made again; the blend, depth, projection and
        // clear-colour defaults are set afresh with every frame.
        runtime->renderer->contextLost();
    }
    // Posted last, so listeners find the graphics resources already made again.
    eng::NotificationCenter::instance().post("event_come_to_foreground");
}

void GameRuntime::enterBackground() {
    // Without a running game there is no app to tell, so the call does nothing.
    if (runtime) {
        runtime->app->applicationDidEnterBackground();
    }
}

void GameRuntime::enterForeground() {
    if (runtime) {
        runtime->app->applicationWillEnterForeground();
    }
}

void GameRuntime::touchBegan(int id, float x, float y) {
    eng::Director::instance().touchBegan(id, x, y);
}

void GameRuntime::touchMoved(int id, float x, float y) {
    eng::Director::instance().touchMoved(id, x, y);
}

void GameRuntime::touchEnded(int id, float x, float y) {
    eng::Director::instance().touchEnded(id, x, y);
}

void GameRuntime::backKey() {
    eng::Director::instance().backKey();
}

void GameRuntime::bannerRoomReported(const std::string& text) {
    // text is captured by value, since the task may run after the caller's string is gone.
    onEngineThread([text] { demoClass::ScaleMyView(text); });
}

void GameRuntime::adColonyAdAvailable() {
    onEngineThread([] { demoClass::isAdColonyAdAvailable(); });
}

void GameRuntime::adColonyVideoShown() {
    onEngineThread([] { demoClass::AdColonyVideoShown(); });
}

void GameRuntime::shareDone() {
    onEngineThread([] { demoClass::saveShareCallback(); });
}

std::string GameRuntime::stateJson() {
    StateDump::Sources sources;
    // Before start and after stop the bridge and log sources keep their defaults, and just the
    // audio source is filled in.
    if (runtime) {
        sources.bridge = runtime->bridge.get();
        sources.log = runtime->log.get();
        sources.writablePath = runtime->writablePath;
        sources.engineFiles = {runtime->settingsFile, AnalyticsTrackingId::kFileName};
    }
    // The cast gives null when the current engine is not a RecordingAudioEngine.
    sources.audio = dynamic_cast<const eng::RecordingAudioEngine*>(&eng::AudioEngine::current());
    return StateDump::text(StateDump::build(sources));
}

const RecordingJavaHost* GameRuntime::bridgeCalls() {
    // The runtime owns the bridge, so the pointer holds until stop.
    return runtime ? runtime->bridge.get() : nullptr;
}
