#pragma once

#include "core/Ref.h"

namespace eng {

class Node;

// An action changes its target over time. The ActionManager steps every running action once
// per frame with that frame's dt; a finished action is removed after its last step.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    // Binds the action to its target and resets its progress; called when it starts running
    // (also by composite actions for their parts).
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called once when the action is removed from its target, finished or not.
    virtual void stop();
    // A fresh copy that has not started; composites clone their parts.
    virtual Ptr<Action> clone() const = 0;

    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kNoTag;
};

// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
};

} // namespace eng
