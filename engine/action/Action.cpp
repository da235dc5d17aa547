/*
 * Drives timed actions: starting binds the target and resets the clock, and each step passes
 * update the share of the duration elapsed.
 */
#include "action/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    if (done_) {
        return;
    }
    elapsed_ += dt;
    // Ends on exactly 1, once; a zero duration finishes here, before the division.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        done_ = true;
        update(1);
        return;
    }
    update(static_cast<float>(elapsed_ / duration_));
}

Ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    return Ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(clone().get()));
}

} // namespace eng
