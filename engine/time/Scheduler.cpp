/*
 * Keeps named timers and per-frame updates for nodes and fires them when the Director steps it.
 * Callbacks may change both lists, so during a step cancelling only sets a flag, and compact drops
 * the flagged entries once stepping_ is false again. Lookups ignore cancelled entries, which frees
 * a key as soon as its timer is cancelled. Targets are plain pointers, so a node has to be
 * unscheduled before it is destroyed.
 */
#include "time/Scheduler.h"

#include "scene/Node.h"

#include <algorithm>

namespace eng {

struct Scheduler::Timer {
    Node* target;
    std::string key;
    bool once;
    // A one-shot timer fires once `delay` has passed; a repeating one every `interval`.
    double delay;
    double interval;
    double elapsed = 0;
    std::function<void(float)> fn;
    bool paused;
    bool cancelled = false;
    // Added while timers were running: starts counting on the next frame.
    bool fresh;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    for (const auto& t : timers_) {
        if (!t->cancelled && t->target == target && t->key == key) {
            return t.get();
        }
    }
    return nullptr;
}

void Scheduler::scheduleOnce(Node* target, const std::string& key, float delay,
                             std::function<void()> fn, bool paused) {
    if (!target || !fn) {
        return;
    }
    if (Timer* pending = find(target, key)) {
        // A pending one-shot reads delay, not interval, so its firing time stays as first asked.
        pending->interval = 0.0;
        return;
    }
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->once = true;
    t->interval = 0.0;
    t->delay = std::max(0.0f, delay);
    t->fn = [fn = std::move(fn)](float) { fn(); };
    t->paused = paused;
    // Set when a callback adds the timer in mid-step; runTimers clears it when its next pass
    // begins.
    t->fresh = stepping_;
    timers_.push_back(std::move(t));
}

void Scheduler::schedule(Node* target, const std::string& key, float interval,
                         std::function<void(float)> fn, bool paused) {
    if (!target || !fn) {
        return;
    }
    if (Timer* pending = find(target, key)) {
        // Elapsed time is kept: 0.4 s into a 1 s interval, asking for 0.5 s makes the timer fire
        // once another 0.1 s has passed.
        pending->interval = std::max(0.0f, interval);
        return;
    }
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->once = false;
    t->interval = std::max(0.0f, interval);
    t->delay = 0.0;
    t->fn = std::move(fn);
    t->paused = paused;
    t->fresh = stepping_;
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) {
        t->cancelled = true;
        compact();
    }
}

void Scheduler::unscheduleAll(Node* target) {
    bool any = false;
    for (auto& t : timers_) {
        if (t->target == target && !t->cancelled) {
            t->cancelled = true;
            any = true;
        }
    }
    for (auto& u : updates_) {
        if (u.target == target && !u.cancelled) {
            u.cancelled = true;
            any = true;
        }
    }
    if (any) {
        compact();
    }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    // A second request is ignored and leaves the paused flag of the first as it was.
    if (!target || isUpdateScheduled(target)) {
        return;
    }
    updates_.push_back({target, paused, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto& u : updates_) {
        if (u.target == target) {
            u.cancelled = true;
        }
    }
    compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(), [target](const UpdateEntry& u) {
        return u.target == target && !u.cancelled;
    });
}

// Paused timers keep their elapsed time, so resume continues the count where it stopped.
void Scheduler::pause(Node* target) {
    for (auto& t : timers_) {
        if (t->target == target) {
            t->paused = true;
        }
    }
    for (auto& u : updates_) {
        if (u.target == target) {
            u.paused = true;
        }
    }
}

void Scheduler::resume(Node* target) {
    for (auto& t : timers_) {
        if (t->target == target) {
            t->paused = false;
        }
    }
    for (auto& u : updates_) {
        if (u.target == target) {
            u.paused = false;
        }
    }
}

void Scheduler::clear() {
    // Flagged rather than erased, so a call from inside a callback leaves the running loop's
    // indices valid.
    for (auto& t : timers_) {
        t->cancelled = true;
    }
    for (auto& u : updates_) {
        u.cancelled = true;
    }
    compact();
}

void Scheduler::runTimers(float dt) {
    if (stepping_) {
        return;
    }
    stepping_ = true;
    // Cleared before the loop, so a timer found marked below was added by a callback in this same
    // pass.
    for (auto& t : timers_) {
        t->fresh = false;
    }
    // Index-based: callbacks may append timers (which wait for the next frame).
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // A copy of the pointer, since an append by the callback may reallocate the vector and
        // leave a reference dangling.
        std::shared_ptr<Timer> t = timers_[i];
        if (t->cancelled || t->paused || t->fresh) {
            continue;
        }
        t->elapsed += dt;
        const double due = t->once ? t->delay : t->interval;
        if (t->elapsed < due) {
            continue;
        }
        // With an interval of 0.5 and frames of 0.3 s, the timer fires on the second frame, is
        // handed 0.6 and counts again from 0; the extra 0.1 is not carried over.
        const float sinceLast = static_cast<float>(t->elapsed);
        t->elapsed = 0;
        if (t->once) {
            // Cancelled before the call, so the callback can schedule the same key anew instead of
            // finding this timer still pending.
            t->cancelled = true;
        }
        Ptr<Node> keepAlive(t->target);
        t->fn(sinceLast);
    }
    stepping_ = false;
    compact();
}

void Scheduler::runUpdates(float dt) {
    if (stepping_) {
        return;
    }
    stepping_ = true;
    // Updates added during the pass lie beyond count and first run on the next one.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied: the vector may grow while the update runs.
        const UpdateEntry u = updates_[i];
        if (u.cancelled || u.paused || updates_[i].cancelled) {
            continue;
        }
        Ptr<Node> keepAlive(u.target);
        u.target->update(dt);
    }
    stepping_ = false;
    compact();
}

void Scheduler::compact() {
    if (stepping_) {
        return;
    }
    // Update entries own nothing, so erasing them in place runs no node's destructor.
    std::erase_if(updates_, [](const UpdateEntry& u) { return u.cancelled; });
    std::vector<std::shared_ptr<Timer>> kept;
    std::vector<std::shared_ptr<Timer>> dropped;
    for (auto& t : timers_) {
        (t->cancelled ? dropped : kept).push_back(std::move(t));
    }
    timers_.swap(kept);
    // Released only now that the list is whole again: a callback may hold the last reference
    // to a node, whose destructor comes back here.
    dropped.clear();
}

} // namespace eng
