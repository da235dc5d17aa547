#pragma once

#include "action/Action.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

// Runs the actions of every node. Owned by the Director, stepped once per frame.
//
// Order: nodes in the order their first action was added, each node's actions in the order
// they were added; so of two actions changing the same property, the later one wins.
//
// Re-entrancy: an action's step may add or remove actions, remove nodes or replace the scene.
// While it runs, the manager holds references to the action and its target; a removed action
// is stopped at once and never stepped again; an action added during update() starts stepping
// in the next update() (with that frame's whole dt).
//
// The manager does not own the nodes: a node that is destroyed removes its actions (Node's
// destructor calls removeAll), so a node dropped without cleanup takes its actions with it.
// Only nodes run through the Director's manager get that, so run actions with
// Node::runAction; a separate manager must outlive neither its nodes nor their actions.
class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`: it is reset and bound now, stepped from the next update.
    // `paused` when the target is not in the running scene; it applies to all of the target's
    // actions. An action already running (on any target) is not started twice.
    void add(Ptr<Action> action, Node* target, bool paused);
    // Safe with a stale pointer: an action that is no longer running is simply not found.
    void remove(Action* action);
    // Removes the first of the target's actions with this tag.
    void removeByTag(int tag, Node* target);
    void removeAll(Node* target);
    Action* byTag(int tag, const Node* target) const;
    // Actions of `target` that are not yet done and removed.
    int count(const Node* target) const;
    void pause(Node* target);
    void resume(Node* target);
    bool isPaused(const Node* target) const;
    void clear();

    void update(float dt);

  private:
    struct Entry;

    Entry* find(const Node* target) const;
    void unschedule(Entry& entry, Action* action);
    // Drops removed actions and empty entries unless an update is walking them.
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
    std::uint64_t updateSerial_ = 0;
    int updating_ = 0;
    bool dirty_ = false;
};

} // namespace eng
