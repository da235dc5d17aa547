/*
 * Actions that fade, tint or blink a node. Starting one records the node's current look, update()
 * computes the look for a progress value from that record, and a blink also puts the recorded
 * visibility back.
 */
#include "action/LookActions.h"

#include "scene/Node.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Overshooting easings can carry a channel past its range; it stops at the edge.
std::uint8_t lerpChannel(std::uint8_t a, std::uint8_t b, float t) {
    const float v = std::round(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
    // Clamped before the cast, since converting an out-of-range float is undefined: 0 to 255 at
    // 1.1 gives about 281 and ends as 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

} // namespace

FadeTo::FadeTo(float seconds, std::uint8_t opacity) : FiniteTimeAction(seconds), to_(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->opacity();
}

void FadeTo::update(float progress) {
    target_->setOpacity(lerpChannel(from_, to_, progress));
}

Ptr<Action> FadeTo::clone() const {
    return make<FadeTo>(duration_, to_);
}

TintTo::TintTo(float seconds, Color3 color) : FiniteTimeAction(seconds), to_(color) {}

void TintTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->color();
}

void TintTo::update(float progress) {
    target_->setColor(Color3{lerpChannel(from_.r, to_.r, progress),
                             lerpChannel(from_.g, to_.g, progress),
                             lerpChannel(from_.b, to_.b, progress)});
}

Ptr<Action> TintTo::clone() const {
    return make<TintTo>(duration_, to_);
}

Blink::Blink(float seconds, int times) : FiniteTimeAction(seconds), times_(std::max(times, 0)) {}

void Blink::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    wasVisible_ = target->isVisible();
    ended_ = false;
}

void Blink::update(float progress) {
    // Recomputed at each update, so progress that falls back below 1 resumes the blinking.
    ended_ = progress >= 1;
    if (ended_ || times_ == 0) {
        target_->setVisible(wasVisible_);
        return;
    }
    const float blinks = progress * static_cast<float>(times_);
    // With 3 blinks, progress 0.4 gives 1.2 and phase 0.2, hidden; progress 0.5 gives phase 0.5,
    // shown.
    const float phase = blinks - std::floor(blinks);
    target_->setVisible(phase >= 0.5f);
}

void Blink::stop() {
    // After a finished blink the visibility is left alone, so a later change by other code
    // survives stop().
    if (target_ && !ended_) {
        target_->setVisible(wasVisible_);
    }
    FiniteTimeAction::stop();
}

Ptr<Action> Blink::clone() const {
    return make<Blink>(duration_, times_);
}

} // namespace eng
