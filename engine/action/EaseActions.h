#pragma once

#include "action/Action.h"

namespace eng {

// Runs another finite action (any kind, composites included) over the same duration with its
// progress reshaped by an easing curve. Curves start at 0 and end at exactly 1.
class EaseAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;

    virtual float ease(float progress) const = 0;

  protected:
    explicit EaseAction(Ptr<FiniteTimeAction> inner);
    Ptr<FiniteTimeAction> inner_;
};

// Overshoots the end by about 10 % and settles back.
class EaseBackOut : public EaseAction {
  public:
    explicit EaseBackOut(Ptr<FiniteTimeAction> inner) : EaseAction(std::move(inner)) {}
    float ease(float progress) const override;
    Ptr<Action> clone() const override;
};

// A spring that swings out of the start and into the end; `period` is the swing length as a
// share of the half duration (smaller swings faster).
class EaseElasticInOut : public EaseAction {
  public:
    EaseElasticInOut(Ptr<FiniteTimeAction> inner, float period);
    float ease(float progress) const override;
    Ptr<Action> clone() const override;

  private:
    float period_;
};

} // namespace eng
