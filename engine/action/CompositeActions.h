#pragma once

#include "action/Action.h"

#include <vector>

namespace eng {

// Does nothing for a while; the spacer in sequences.
class Delay : public FiniteTimeAction {
  public:
    explicit Delay(float seconds) : FiniteTimeAction(seconds) {}
    void update(float) override {}
    Ptr<Action> clone() const override;
};

// Runs its parts one after another. A part starts (takes its start values) when the one before
// it ends, within the same frame: the rest of that frame's time goes to the next part, so two
// 0.5 s parts end after exactly 1.0 s of frames, and zero-duration parts act at once and in
// order. A part stopping the sequence from its call-back ends the walk.
//
// Under an easing the sequence's time may run backwards; parts it had reached are then wound
// back instead of started again, and instant parts act only the first time they are reached.
class Sequence : public FiniteTimeAction {
  public:
    explicit Sequence(std::vector<Ptr<FiniteTimeAction>> parts);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Ptr<Action> clone() const override;

  private:
    void enter(std::size_t part);

    std::vector<Ptr<FiniteTimeAction>> parts_;
    std::vector<double> starts_;
    std::vector<char> started_, finished_;
};

// Runs its parts side by side; it lasts as long as its longest part. Parts are updated in
// order, so on a shared property the later part wins; a shorter part holds its end.
class Spawn : public FiniteTimeAction {
  public:
    explicit Spawn(std::vector<Ptr<FiniteTimeAction>> parts);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Ptr<Action> clone() const override;

  private:
    std::vector<Ptr<FiniteTimeAction>> parts_;
    std::vector<char> finished_;
};

// Runs its part `times` times in a row; each round starts the part afresh from where the
// previous round left the node, inside the frame in which that round ended.
class Repeat : public FiniteTimeAction {
  public:
    Repeat(Ptr<FiniteTimeAction> part, int times);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Ptr<Action> clone() const override;

  private:
    void nextRound();

    Ptr<FiniteTimeAction> part_;
    int times_;
    int round_ = 0;
    bool roundFinished_ = false;
};

// Runs its part round after round and is never done. The time a round overshoots its end goes
// into the next round, so the rounds do not drift from the frame clock. A part that takes no
// time runs one round per frame.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(Ptr<FiniteTimeAction> part);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    Ptr<Action> clone() const override;

  private:
    Ptr<FiniteTimeAction> part_;
};

} // namespace eng
