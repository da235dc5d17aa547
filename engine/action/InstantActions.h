#pragma once

#include "action/Action.h"
#include "core/Math.h"

#include <functional>

namespace eng {

// Zero-duration actions. Each acts once per start, at its first update, however often a
// composite or an easing updates it afterwards.
class InstantAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void update(float progress) final;

  protected:
    InstantAction() : FiniteTimeAction(0) {}
    virtual void perform() = 0;

  private:
    bool performed_ = false;
};

class Place : public InstantAction {
  public:
    explicit Place(Vec2 position) : position_(position) {}
    Ptr<Action> clone() const override;

  protected:
    void perform() override;

  private:
    Vec2 position_;
};

class Show : public InstantAction {
  public:
    Ptr<Action> clone() const override;

  protected:
    void perform() override;
};

class Hide : public InstantAction {
  public:
    Ptr<Action> clone() const override;

  protected:
    void perform() override;
};

// Calls game code with the target. The code may stop this action, remove the target or
// replace the scene; whoever steps the action keeps both alive until the call returns.
class CallFunction : public InstantAction {
  public:
    explicit CallFunction(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    Ptr<Action> clone() const override;

  protected:
    void perform() override;

  private:
    std::function<void(Node*)> fn_;
};

} // namespace eng
