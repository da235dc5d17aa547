#pragma once

#include "action/Action.h"
#include "core/Math.h"

namespace eng {

// Interval actions on a node's placement. Each takes its start from the node when it starts
// and sets its exact end value at progress 1.

class MoveTo : public FiniteTimeAction {
  public:
    MoveTo(float seconds, Vec2 to);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    Vec2 to_, from_;
};

class MoveBy : public FiniteTimeAction {
  public:
    MoveBy(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    Vec2 delta_, from_;
};

// Hops `jumps` times along the straight line by `delta`; each hop is a parabola `height` high.
class JumpBy : public FiniteTimeAction {
  public:
    JumpBy(float seconds, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  protected:
    Vec2 delta_, from_, end_;
    float height_;
    int jumps_;
};

// Hops to a fixed point; the line is taken from wherever the node is when it starts.
class JumpTo : public JumpBy {
  public:
    JumpTo(float seconds, Vec2 to, float height, int jumps);
    void startWithTarget(Node* target) override;
    Ptr<Action> clone() const override;

  private:
    Vec2 to_;
};

class ScaleTo : public FiniteTimeAction {
  public:
    ScaleTo(float seconds, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    float toX_, toY_;
    float fromX_ = 1, fromY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public FiniteTimeAction {
  public:
    ScaleBy(float seconds, float fx, float fy);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    float factorX_, factorY_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

// Turns the shorter way round (at most 180 degrees) and ends at exactly `degrees`, even when
// the way passes 0/360.
class RotateTo : public FiniteTimeAction {
  public:
    RotateTo(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    float to_;
    float from_ = 0, turn_ = 0;
};

class RotateBy : public FiniteTimeAction {
  public:
    RotateBy(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    float turn_;
    float from_ = 0;
};

} // namespace eng
