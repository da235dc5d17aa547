#include "action/ActionManager.h"

#include "platform/Log.h"
#include "scene/Node.h"

#include <algorithm>

namespace eng {

struct ActionManager::Entry {
    // Valid while `live` > 0: the node's destructor removes all its actions.
    Node* target = nullptr;
    std::vector<Ptr<Action>> actions;
    // Actions in `actions` still scheduled; removed ones wait there for compaction.
    int live = 0;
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
        entry->target = target;
        index_.emplace(target, entry);
    }
    entry->paused = paused;
    action->scheduled_ = true;
    action->firstUpdate_ = updateSerial_ + 1;
    entry->actions.push_back(action);
    ++entry->live;
    action->startWithTarget(target);
}

void ActionManager::unschedule(Entry& entry, Action* action) {
    action->scheduled_ = false;
    --entry.live;
    dirty_ = true;
    if (action->target()) {
        action->stop();
    }
}

void ActionManager::remove(Action* action) {
    // Game code may hold the pointer of an action that has finished and been freed since, so
    // it is only compared, never followed, until it is found among the running ones.
    if (!action) {
        return;
    }
    for (const auto& entry : entries_) {
        for (const Ptr<Action>& running : entry->actions) {
            if (running.get() == action && action->scheduled_) {
                // Keeps the action alive through its stop() even if compaction drops it.
                const Ptr<Action> keep(action);
                unschedule(*entry, action);
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeByTag(int tag, Node* target) {
    if (Action* action = byTag(tag, target)) {
        remove(action);
    }
}

void ActionManager::removeAll(Node* target) {
    // May run inside the target's destructor, so the target is never touched here; stop()
    // of a part may use it, as the node is still a whole Node at that point.
    Entry* entry = find(target);
    if (!entry || entry->live == 0) {
        return;
    }
    // stop() may run code that adds to this very list; only the present actions go.
    const std::vector<Ptr<Action>> present = entry->actions;
    for (const Ptr<Action>& action : present) {
        if (action->scheduled_) {
            unschedule(*entry, action.get());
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
    return entry ? entry->live : 0;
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
    ++updating_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        const std::vector<Ptr<Action>> present = entry->actions;
        for (const Ptr<Action>& action : present) {
            if (action->scheduled_) {
                unschedule(*entry, action.get());
            }
        }
    }
    --updating_;
    compact();
}

void ActionManager::update(float dt) {
    const std::uint64_t serial = ++updateSerial_;
    ++updating_;
    // Entries are only appended while updating, so indexes and entries stay valid; actions
    // added during this update carry a later serial and wait for the next one.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* entry = entries_[i].get();
        if (entry->paused || entry->live == 0) {
            continue;
        }
        // The target lives through its own actions' steps, whatever they remove.
        const Ptr<Node> keepTarget(entry->target);
        for (std::size_t j = 0; j < entry->actions.size() && !entry->paused; ++j) {
            const Ptr<Action> action = entry->actions[j];
            if (!action->scheduled_ || action->firstUpdate_ > serial) {
                continue;
            }
            action->step(dt);
            if (action->scheduled_ && action->isDone()) {
                unschedule(*entry, action.get());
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
    // Dropped actions are released only once the lists are consistent again: releasing one
    // may destroy objects whose destructors call back into the manager.
    std::vector<Ptr<Action>> dropped;
    auto out = entries_.begin();
    for (auto& entry : entries_) {
        for (auto& action : entry->actions) {
            if (!action->scheduled_) {
                dropped.push_back(std::move(action));
            }
        }
        std::erase_if(entry->actions, [](const Ptr<Action>& a) { return !a; });
        if (entry->actions.empty()) {
            index_.erase(entry->target);
            entry.reset();
        } else if (&*out != &entry) {
            *out++ = std::move(entry);
        } else {
            ++out;
        }
    }
    entries_.erase(out, entries_.end());
}

} // namespace eng
