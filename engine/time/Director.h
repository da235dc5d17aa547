#pragma once

#include "action/ActionManager.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "input/TouchDispatcher.h"
#include "time/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace eng {

class Scene;
class TransitionScene;

// The main loop: the running scene and its hand-over, the clock, the design space, input
// entry points, and the owner of the scheduler and the action manager.
//
// Scene changes asked for with replaceScene, pushScene or popScene (or by a transition that
// finishes) take effect at the hand-over step of the next tick; if several are asked for
// before it, the last one wins. runWithScene takes effect at once when no scene runs.
class Director {
  public:
    using SceneHandOverHook = std::function<void(Scene* incoming, Scene* outgoing, bool replacing)>;

    static Director& instance();

    // Back to a fresh director: scenes (which exit and clean up), timers, actions, touches,
    // posted tasks, the hook, the clock, pause, sizes and flags.
    void reset();

    // One frame of dt seconds, in this order:
    //   1. tasks posted from other threads,
    //   2. the pending scene hand-over,
    //   3. timers,
    //   4. per-frame updates,
    //   5. actions.
    // Steps 3 to 5 stand still while paused. The frame counter and the game time advance at
    // the end of every tick, paused or not, so during tick n the counter reads n (from 0).
    // A negative or NaN dt counts as 0.
    void tick(float dt);

    void runWithScene(Ptr<Scene> scene);
    void replaceScene(Ptr<Scene> scene);
    // The running scene stops (its timers and actions pause) until the pushed one is popped.
    void pushScene(Ptr<Scene> scene);
    // Back to the scene below; popping the last scene leaves no running scene.
    void popScene();
    Scene* runningScene() const;
    // The scene waiting for the next hand-over, if any (null for a pending pop).
    Scene* pendingScene() const;
    std::size_t sceneStackSize() const { return stack_.size(); }

    // Called with every scene that is about to become running (run, replace, push, a
    // transition scene, and the scene a transition installs), before it does.
    void setSceneHandOverHook(SceneHandOverHook hook) { hook_ = std::move(hook); }

    // Called by a transition when it ends: its incoming scene becomes the running scene at
    // the next hand-over, without entering a second time.
    void finishTransition(TransitionScene* transition);

    // --- sizes ---
    // The surface in pixels.
    void setFrameSize(float width, float height);
    Size frameSize() const { return frameSize_; }
    // Exact fit: the design area is stretched to the frame in both directions.
    void setDesignResolution(float width, float height);
    // The window in design points (the frame size until a design resolution is set).
    Size winSize() const;
    // View (pixels, origin top left) to engine (design points, origin bottom left), and back.
    Vec2 viewToEngine(Vec2 view) const;
    Vec2 engineToView(Vec2 engine) const;

    // --- clock ---
    // While paused, timers, updates and actions stand still; frames and time still count.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    std::uint64_t frameCount() const { return frames_; }
    double totalTime() const { return totalTime_; }

    // Thread-safe: runs `task` on the engine thread at the start of the next tick.
    void post(std::function<void()> task);

    // --- input, in view coordinates; dispatched at once ---
    void touchBegan(int id, float x, float y);
    void touchMoved(int id, float x, float y);
    void touchEnded(int id, float x, float y);
    void touchCancelled(int id, float x, float y);
    void backKey();

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }

  private:
    enum class Change { Replace, Push, Pop, Install };
    struct PendingChange {
        Change kind;
        Ptr<Scene> scene;
        TransitionScene* from = nullptr;
    };

    using TouchPhase = void (TouchDispatcher::*)(Scene*, int, Vec2, Vec2);

    Director();
    void dispatchTouch(TouchPhase phase, int id, float x, float y);
    void runPostedTasks();
    void handOver();
    void enter(const Ptr<Scene>& incoming, const Ptr<Scene>& outgoing, Change kind,
               TransitionScene* from);
    Scene* inputScene() const;

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    std::vector<Ptr<Scene>> stack_;
    std::optional<PendingChange> pending_;
    SceneHandOverHook hook_;

    Size frameSize_;
    std::optional<Size> designSize_;

    bool paused_ = false;
    double animationInterval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    std::uint64_t frames_ = 0;
    double totalTime_ = 0;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace eng
