#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

// Timers per target, keyed by name, and per-frame updates. Owned by the Director, which
// advances timers and then updates once per frame (not while it is paused).
//
// The one-shot rule: asking for a key that is still pending on the same target keeps that
// timer's time, kind and callback; only its interval changes (zero for a one-shot request).
// A one-shot timer stops being pending when it fires, so its own callback may ask again.
//
// Callbacks may schedule, cancel, remove their node or replace the scene: the target is
// kept alive for the length of its call, cancelled timers are skipped at once, and timers
// added during a frame start counting on the next one.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `paused` when the target is not in the running scene.
    void scheduleOnce(Node* target, const std::string& key, float delay, std::function<void()> fn,
                      bool paused);
    // Fires every `interval` seconds (every frame for 0) with the time since it last fired.
    void schedule(Node* target, const std::string& key, float interval,
                  std::function<void(float)> fn, bool paused);
    void unschedule(Node* target, const std::string& key);
    // Cancels the target's timers and its per-frame update.
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    void pause(Node* target);
    void resume(Node* target);
    // Drops every timer and update.
    void clear();

    void runTimers(float dt);
    void runUpdates(float dt);

  private:
    struct Timer;
    struct UpdateEntry {
        Node* target;
        bool paused;
        bool cancelled;
    };

    Timer* find(const Node* target, const std::string& key) const;
    void compact();

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<UpdateEntry> updates_;
    bool stepping_ = false;
};

} // namespace eng
