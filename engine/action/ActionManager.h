#pragma once

#include "action/Action.h"

#include <vector>

namespace eng {

class Node;

// Runs the actions of every node. Owned by the Director, stepped once per frame. Adding or
// removing actions (and nodes) from inside an action's step is safe: the manager holds its
// own references while it steps.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`; `paused` when the target is not in the running scene.
    void add(Ptr<Action> action, Node* target, bool paused);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    void removeAll(Node* target);
    Action* byTag(int tag, const Node* target) const;
    int count(const Node* target) const;
    void pause(Node* target);
    void resume(Node* target);
    void clear();

    void update(float dt);

private:
    struct Entry;
    std::vector<Entry> entries_;
};

} // namespace eng
