/*
 * Bends the progress of an inner action: the wrapper keeps the time, and the inner action only
 * receives update() with the eased value.
 */
#include "action/EaseActions.h"

#include <cmath>
#include <numbers>

namespace eng {

// The base class takes the duration before `inner` is moved from.
EaseAction::EaseAction(Ptr<FiniteTimeAction> inner)
    : FiniteTimeAction(inner ? inner->duration() : 0), inner_(std::move(inner)) {}

void EaseAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    if (inner_) {
        inner_->startWithTarget(target);
    }
}

void EaseAction::update(float progress) {
    if (inner_ && target_) {
        inner_->update(ease(progress));
    }
}

void EaseAction::stop() {
    if (inner_ && inner_->target()) {
        inner_->stop();
    }
    FiniteTimeAction::stop();
}

float EaseBackOut::ease(float progress) const {
    // The curve gives 0 at 0 and 1 at 1 but passes the end between them: progress 0.5 yields about
    // 1.09.
    constexpr float overshoot = 1.70158f;
    const float t = progress - 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}

Ptr<Action> EaseBackOut::clone() const {
    return make<EaseBackOut>(inner_ ? inner_->cloneFinite() : nullptr);
}

EaseElasticInOut::EaseElasticInOut(Ptr<FiniteTimeAction> inner, float period)
    : EaseAction(std::move(inner)), period_(period > 0 ? period : 0.3f) {}

float EaseElasticInOut::ease(float progress) const {
    // The ends are returned exactly because the formula leaves a small remainder there.
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0.0f : 1.0f;
    }
    // The quarter-period shift makes the sine -1 at the midpoint, so both halves meet at 0.5.
    const float shift = period_ / 4;
    const float t = progress * 2 - 1;
    const float wave = std::sin((t - shift) * 2 * std::numbers::pi_v<float> / period_);
    if (t < 0) {
        return -0.5f * std::pow(2.0f, 10 * t) * wave;
    }
    return 0.5f * std::pow(2.0f, -10 * t) * wave + 1;
}

Ptr<Action> EaseElasticInOut::clone() const {
    return make<EaseElasticInOut>(inner_ ? inner_->cloneFinite() : nullptr, period_);
}

} // namespace eng
