#pragma once

#include "action/Action.h"
#include "core/Color.h"

#include <cstdint>

namespace eng {

// Interval actions on a node's look.

// Fades the node's own opacity from what it is at the start to `opacity`.
class FadeTo : public FiniteTimeAction {
  public:
    FadeTo(float seconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    std::uint8_t to_;
    std::uint8_t from_ = 255;
};

class TintTo : public FiniteTimeAction {
  public:
    TintTo(float seconds, Color3 color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

  private:
    Color3 to_;
    Color3 from_;
};

// Blinks `times` times: each blink hides the node for the first half of its share of the
// duration and shows it for the second half. At its end, or when stopped before it, the node
// gets back the visibility it had when the blink started.
class Blink : public FiniteTimeAction {
  public:
    Blink(float seconds, int times);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Ptr<Action> clone() const override;

  private:
    int times_;
    bool wasVisible_ = true;
    bool ended_ = false;
};

} // namespace eng
