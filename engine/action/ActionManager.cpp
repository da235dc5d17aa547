#include "action/ActionManager.h"

#include "platform/Log.h"
#include "scene/Node.h"

#include <algorithm>

namespace eng {

struct ActionManager::Entry {
    Ptr<Node> target;
    std::vector<Ptr<Action>> actions;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    clear();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    const auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::add(Ptr<Action> action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    if (action->scheduled_) {
        log("action is already running; run a clone of it instead");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = Ptr<Node>(target);
        index_.emplace(target, entry);
    }
    entry->paused = paused;
    action->scheduled_ = true;
    action->firstUpdate_ = updateSerial_ + 1;
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::unschedule(Action* action) {
    action->scheduled_ = false;
    dirty_ = true;
    if (action->target()) {
        action->stop();
    }
}

void ActionManager::remove(Action* action) {
    if (!action || !action->scheduled_) {
        return;
    }
    // Keeps the action alive through its stop() even if compaction drops the last reference.
    const Ptr<Action> keep(action);
    unschedule(action);
    compact();
}

void ActionManager::removeByTag(int tag, Node* target) {
    if (Action* action = byTag(tag, target)) {
        remove(action);
    }
}

void ActionManager::removeAll(Node* target) {
    Entry* entry = find(target);
    if (!entry) {
        return;
    }
    const Ptr<Node> keepTarget(entry->target);
    // stop() may run code that adds to this very list; only the present actions go.
    const std::vector<Ptr<Action>> present = entry->actions;
    for (const Ptr<Action>& action : present) {
        if (action->scheduled_) {
            unschedule(action.get());
        }
    }
    compact();
}

Action* ActionManager::byTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target)) {
        for (const Ptr<Action>& action : entry->actions) {
            if (action->scheduled_ && action->tag() == tag) {
                return action.get();
            }
        }
    }
    return nullptr;
}

int ActionManager::count(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) {
        return 0;
    }
    return static_cast<int>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                          [](const Ptr<Action>& a) { return a->scheduled_; }));
}

void ActionManager::pause(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resume(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isPaused(const Node* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::clear() {
    // Stopping may release nodes whose destructors call back into the manager, so the walk
    // goes over a copy of the target list.
    std::vector<Ptr<Node>> targets;
    targets.reserve(entries_.size());
    for (const auto& entry : entries_) {
        targets.push_back(entry->target);
    }
    for (const Ptr<Node>& target : targets) {
        removeAll(target.get());
    }
}

void ActionManager::update(float dt) {
    const std::uint64_t serial = ++updateSerial_;
    ++updating_;
    // Entries are only appended while updating, so indexes stay valid; entries added during
    // this update hold only actions that start in the next one.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (entry->paused) {
            continue;
        }
        const Ptr<Node> keepTarget(entry->target);
        for (std::size_t j = 0; j < entry->actions.size() && !entry->paused; ++j) {
            const Ptr<Action> action = entry->actions[j];
            if (!action->scheduled_ || action->firstUpdate_ > serial) {
                continue;
            }
            action->step(dt);
            if (action->scheduled_ && action->isDone()) {
                unschedule(action.get());
            }
        }
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    if (updating_ > 0 || !dirty_) {
        return;
    }
    dirty_ = false;
    // Released nodes may be destroyed and call back into the manager, so they are let go
    // only once the lists are consistent again.
    std::vector<Ptr<Node>> released;
    std::vector<Ptr<Action>> droppedActions;
    auto out = entries_.begin();
    for (auto& entry : entries_) {
        auto& actions = entry->actions;
        for (auto& a : actions) {
            if (!a->scheduled_) {
                droppedActions.push_back(std::move(a));
            }
        }
        std::erase_if(actions, [](const Ptr<Action>& a) { return !a; });
        if (actions.empty()) {
            index_.erase(entry->target.get());
            released.push_back(std::move(entry->target));
            entry.reset();
        } else {
            *out++ = std::move(entry);
        }
    }
    entries_.erase(out, entries_.end());
}

} // namespace eng
