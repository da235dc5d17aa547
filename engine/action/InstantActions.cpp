/*
 * Actions that change a node in a single step: a start re-arms the action, and the first update
 * with a target runs perform(), which sets position or visibility or calls a stored function.
 */
#include "action/InstantActions.h"

#include "scene/Node.h"

namespace eng {

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    performed_ = false;
}

void InstantAction::update(float) {
    if (performed_ || !target_) {
        return;
    }
    // Set before perform() so that an update made from inside the called code returns early.
    performed_ = true;
    perform();
}

void Place::perform() {
    target_->setPosition(position_);
}

Ptr<Action> Place::clone() const {
    return make<Place>(position_);
}

void Show::perform() {
    target_->setVisible(true);
}

Ptr<Action> Show::clone() const {
    return make<Show>();
}

void Hide::perform() {
    target_->setVisible(false);
}

Ptr<Action> Hide::clone() const {
    return make<Hide>();
}

void CallFunction::perform() {
    if (fn_) {
        // A copy, so the code may drop the last reference to this action while it runs.
        const std::function<void(Node*)> fn = fn_;
        fn(target_);
    }
}

Ptr<Action> CallFunction::clone() const {
    return make<CallFunction>(fn_);
}

} // namespace eng
