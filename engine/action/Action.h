#pragma once

#include "core/Ref.h"

#include <cstdint>

namespace eng {

class ActionManager;
class Node;

// An action changes its target over time. The ActionManager steps every running action once
// per frame with that frame's dt; a finished action is removed right after its last step.
class Action : public Ref {
  public:
    static constexpr int kNoTag = -1;

    // Binds the action to its target and resets its progress; called when it starts running
    // (also by composite actions for their parts, and again for every round of a repeat).
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called once when the action is removed from its target, finished or not. Afterwards
    // target() is null, which is how composites notice that a part's call-back stopped them.
    virtual void stop();
    // A fresh copy that has not started; composites clone their parts.
    virtual Ptr<Action> clone() const = 0;

    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int tag() const { return tag_; }

  protected:
    Node* target_ = nullptr;

  private:
    friend class ActionManager;

    int tag_ = kNoTag;
    // Bookkeeping of the manager that runs this action.
    bool scheduled_ = false;
    std::uint64_t firstUpdate_ = 0;
};

// An action with a known duration (0 for instant ones). Its effect is a function of progress:
// update(0) is the state at the start, update(1) the exact end state. step() turns time into
// progress; composites and easings call update() on their parts directly. Progress may leave
// [0, 1] under an overshooting easing; parts then extrapolate.
class FiniteTimeAction : public Action {
  public:
    // Time tolerance for "the end has been reached", far below a frame, so that sums of
    // rounded frame times still end an action on the frame it is due.
    static constexpr float kTimeEpsilon = 1e-5f;

    float duration() const { return duration_; }
    // Seconds stepped since the start, including any overshoot past the duration.
    double elapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    virtual void update(float progress) = 0;

    Ptr<FiniteTimeAction> cloneFinite() const;

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}
    float duration_;

  private:
    double elapsed_ = 0;
    bool done_ = false;
};

} // namespace eng
