/*
 * Drives the frame loop and keeps the stack of scenes whose top one runs. Scene requests fill a
 * single pending_ slot, which tick empties through handOver and enter; only runWithScene on a
 * director with no scene and nothing pending skips the wait. Touches and the back key bypass tick
 * and go straight to the scene that inputScene picks. postedMutex_ guards posted_ alone, so the
 * rest of the state belongs to the engine thread.
 */
#include "time/Director.h"

#include "platform/Log.h"
#include "scene/Scene.h"
#include "scene/TransitionScene.h"

#include <utility>

namespace eng {

Director& Director::instance() {
    // Never destroyed: nodes held by other statics may still ask for it at exit.
    static Director* director = new Director();
    return *director;
}

Director::Director() = default;

void Director::reset() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        posted.swap(posted_);
    }
    // Destroyed outside the lock, since the destructor of something a task captured may call post,
    // which takes the same mutex.
    posted.clear();
    pending_.reset();
    touches_.reset();
    std::vector<Ptr<Scene>> stack;
    // The member is emptied first, so runningScene() is already null while the scenes exit, top of
    // the stack first.
    stack.swap(stack_);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->isRunning()) {
            (*it)->onExit();
        }
        (*it)->cleanup();
    }
    stack.clear();
    scheduler_.clear();
    actions_.clear();
    hook_ = nullptr;
    frameSize_ = {};
    designSize_.reset();
    paused_ = false;
    animationInterval_ = 1.0 / 60.0;
    displayStats_ = false;
    frames_ = 0;
    totalTime_ = 0;
}

void Director::tick(float dt) {
    // Written as a negation so that NaN, for which dt >= 0 is false, also becomes 0.
    if (!(dt >= 0)) {
        dt = 0;
    }
    // Tasks run before the hand-over, so a scene change requested by a task takes effect in this
    // same tick; one requested by a timer waits for the next.
    runPostedTasks();
    handOver();
    if (!paused_) {
        scheduler_.runTimers(dt);
        scheduler_.runUpdates(dt);
        actions_.update(dt);
    }
    ++frames_;
    totalTime_ += dt;
}

void Director::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // Taken out under the lock and run without it: a task may call post, and what it adds runs
        // next tick.
        tasks.swap(posted_);
    }
    for (auto& task : tasks) {
        task();
    }
}

void Director::post(std::function<void()> task) {
    if (!task) {
        return;
    }
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(task));
}

namespace {

bool acceptable(const Scene* scene, const char* operation) {
    if (!scene) {
        log("%s: no scene given", operation);
        return false;
    }
    if (scene->parent()) {
        log("%s: the scene already has a parent", operation);
        return false;
    }
    return true;
}

} // namespace

void Director::runWithScene(Ptr<Scene> scene) {
    if (!acceptable(scene.get(), "runWithScene")) {
        return;
    }
    // A change already waiting would displace a scene entered now, so the new scene takes over
    // that slot instead.
    if (!stack_.empty() || pending_) {
        replaceScene(std::move(scene));
        return;
    }
    enter(scene, nullptr, Change::Push, nullptr);
}

void Director::replaceScene(Ptr<Scene> scene) {
    if (acceptable(scene.get(), "replaceScene")) {
        pending_ = PendingChange{Change::Replace, std::move(scene)};
    }
}

void Director::pushScene(Ptr<Scene> scene) {
    if (acceptable(scene.get(), "pushScene")) {
        pending_ = PendingChange{Change::Push, std::move(scene)};
    }
}

void Director::popScene() {
    pending_ = PendingChange{Change::Pop, nullptr};
}

void Director::finishTransition(TransitionScene* transition) {
    // A transition that was itself replaced is no longer running, and its late finish must not
    // overwrite the pending change.
    if (!transition || runningScene() != transition || !transition->incoming()) {
        return;
    }
    pending_ = PendingChange{Change::Install, Ptr<Scene>(transition->incoming()), transition};
}

Scene* Director::runningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

Scene* Director::pendingScene() const {
    return pending_ ? pending_->scene.get() : nullptr;
}

void Director::handOver() {
    if (!pending_) {
        return;
    }
    PendingChange change = std::move(*pending_);
    // The slot is cleared before any scene callback runs, so a change requested from onEnter or
    // onExit survives until the next tick.
    pending_.reset();
    Ptr<Scene> outgoing = stack_.empty() ? nullptr : stack_.back();
    if (change.kind != Change::Pop) {
        enter(change.scene, outgoing, change.kind, change.from);
        return;
    }
    if (!outgoing) {
        return;
    }
    stack_.pop_back();
    if (outgoing->isRunning()) {
        outgoing->onExit();
    }
    outgoing->cleanup();
    // The scene below was stopped when the upper one was pushed, so it enters again here.
    if (!stack_.empty() && !stack_.back()->isRunning()) {
        stack_.back()->onEnter();
    }
}

void Director::enter(const Ptr<Scene>& incoming, const Ptr<Scene>& outgoing, Change kind,
                     TransitionScene* from) {
    if (!incoming || incoming == outgoing) {
        return;
    }
    if (kind == Change::Install && from != outgoing.get()) {
        // The transition is no longer running; its incoming scene stays with it.
        return;
    }
    if (hook_) {
        // Copied because the hook may install another hook while it runs, which would replace the
        // function being called.
        const SceneHandOverHook hook = hook_;
        hook(incoming.get(), outgoing.get(), kind != Change::Push);
    }
    if (kind == Change::Install) {
        // Detached before the transition exits below, so that exit does not reach the incoming
        // scene; it is still running, and the onEnter at the end is skipped.
        from->releaseIncoming();
    }
    auto* transition = dynamic_cast<TransitionScene*>(incoming.get());
    if (!outgoing) {
        stack_.push_back(incoming);
    } else if (kind == Change::Push) {
        if (outgoing->isRunning()) {
            outgoing->onExit();
        }
        stack_.push_back(incoming);
    } else {
        // Only Replace adopts: on Install the outgoing scene is the finished transition, which has
        // to exit and be cleaned up.
        if (transition && kind == Change::Replace) {
            // Keeps running under the transition until the transition ends.
            transition->adoptOutgoing(outgoing);
        } else {
            if (outgoing->isRunning()) {
                outgoing->onExit();
            }
            outgoing->cleanup();
        }
        stack_.back() = incoming;
    }
    if (!incoming->isRunning()) {
        incoming->onEnter();
    }
}

// Null during a transition, so back keys are dropped and touches reach the dispatcher without a
// scene.
Scene* Director::inputScene() const {
    Scene* scene = runningScene();
    return dynamic_cast<TransitionScene*>(scene) ? nullptr : scene;
}

void Director::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
}

void Director::setDesignResolution(float width, float height) {
    if (width > 0 && height > 0) {
        designSize_ = Size(width, height);
    }
}

Size Director::winSize() const {
    return designSize_ ? *designSize_ : frameSize_;
}

// With a 1280 x 720 frame and a 640 x 360 design, both scales are 0.5, so view (320, 180) becomes
// (160, 360 - 90) = (160, 270). A frame side of 0 scales by 1 to avoid dividing by it.
Vec2 Director::viewToEngine(Vec2 view) const {
    const Size win = winSize();
    const float sx = frameSize_.width > 0 ? win.width / frameSize_.width : 1.0f;
    const float sy = frameSize_.height > 0 ? win.height / frameSize_.height : 1.0f;
    return {view.x * sx, win.height - view.y * sy};
}

// The inverse: the y flip comes before the scaling here, so (160, 270) gives (320, 90 * 2) = (320,
// 180) again.
Vec2 Director::engineToView(Vec2 engine) const {
    const Size win = winSize();
    const float sx = win.width > 0 ? frameSize_.width / win.width : 1.0f;
    const float sy = win.height > 0 ? frameSize_.height / win.height : 1.0f;
    return {engine.x * sx, (win.height - engine.y) * sy};
}

void Director::touchBegan(int id, float x, float y) {
    dispatchTouch(&TouchDispatcher::began, id, x, y);
}

void Director::touchMoved(int id, float x, float y) {
    dispatchTouch(&TouchDispatcher::moved, id, x, y);
}

void Director::touchEnded(int id, float x, float y) {
    dispatchTouch(&TouchDispatcher::ended, id, x, y);
}

void Director::touchCancelled(int id, float x, float y) {
    dispatchTouch(&TouchDispatcher::cancelled, id, x, y);
}

void Director::dispatchTouch(TouchPhase phase, int id, float x, float y) {
    const Vec2 view{x, y};
    // Held for the call: a handler may replace the scene.
    Ptr<Scene> scene(inputScene());
    (touches_.*phase)(scene.get(), id, viewToEngine(view), view);
}

void Director::backKey() {
    Ptr<Scene> scene(inputScene());
    if (scene) {
        touches_.backKey(scene.get());
    }
}

} // namespace eng
