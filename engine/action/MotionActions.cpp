/*
 * Actions that move, hop, scale and rotate a node. Starting one reads the node's current placement
 * and derives what the run needs from it, and update() then computes the placement from those
 * stored values and the progress alone. Because nothing accumulates between updates, skipped,
 * repeated or backward progress gives the right result. Clones are built from the constructor's
 * arguments, so they take their own start values.
 */
#include "action/MotionActions.h"

#include "scene/Node.h"

#include <cmath>

namespace eng {

namespace {

float lerp(float a, float b, float t) {
    // Progress outside 0 to 1 extrapolates past the ends, which lets easings overshoot. At t = 1
    // rounding may miss b slightly, so callers with a fixed end handle that case themselves.
    return a + (b - a) * t;
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

} // namespace

MoveTo::MoveTo(float seconds, Vec2 to) : FiniteTimeAction(seconds), to_(to) {}

void MoveTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->position();
}

void MoveTo::update(float progress) {
    target_->setPosition(progress == 1 ? to_ : lerp(from_, to_, progress));
}

Ptr<Action> MoveTo::clone() const {
    return make<MoveTo>(duration_, to_);
}

MoveBy::MoveBy(float seconds, Vec2 delta) : FiniteTimeAction(seconds), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->position();
}

void MoveBy::update(float progress) {
    target_->setPosition(from_ + delta_ * progress);
}

Ptr<Action> MoveBy::clone() const {
    return make<MoveBy>(duration_, delta_);
}

JumpBy::JumpBy(float seconds, Vec2 delta, float height, int jumps)
    : FiniteTimeAction(seconds), delta_(delta), height_(height), jumps_(jumps) {}

void JumpBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->position();
    end_ = from_ + delta_;
}

void JumpBy::update(float progress) {
    if (progress == 1) {
        target_->setPosition(end_);
        return;
    }
    const float hops = progress * static_cast<float>(jumps_);
    const float phase = hops - std::floor(hops);
    // A parabola that is 0 at phase 0 and 1 and peaks at height_ for phase 0.5. With height 40 and
    // 2 jumps, progress 0.25 gives phase 0.5 and a lift of 4 * 40 * 0.25 = 40.
    const float lift = 4 * height_ * phase * (1 - phase);
    target_->setPosition(from_ + delta_ * progress + Vec2{0, lift});
}

Ptr<Action> JumpBy::clone() const {
    return make<JumpBy>(duration_, delta_, height_, jumps_);
}

JumpTo::JumpTo(float seconds, Vec2 to, float height, int jumps)
    : JumpBy(seconds, Vec2{}, height, jumps), to_(to) {}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base start, which sets from_ and computes end_ from the old delta_. Both are
    // replaced here, so each start aims at to_ from the node's current place.
    delta_ = to_ - from_;
    end_ = to_;
}

Ptr<Action> JumpTo::clone() const {
    return make<JumpTo>(duration_, to_, height_, jumps_);
}

ScaleTo::ScaleTo(float seconds, float sx, float sy)
    : FiniteTimeAction(seconds), toX_(sx), toY_(sy) {}

void ScaleTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::update(float progress) {
    if (progress == 1) {
        target_->setScale(toX_, toY_);
        return;
    }
    target_->setScale(lerp(fromX_, toX_, progress), lerp(fromY_, toY_, progress));
}

Ptr<Action> ScaleTo::clone() const {
    return make<ScaleTo>(duration_, toX_, toY_);
}

ScaleBy::ScaleBy(float seconds, float fx, float fy)
    : FiniteTimeAction(seconds), factorX_(fx), factorY_(fy) {}

void ScaleBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
    // The end is fixed once from the starting scale; multiplying the live scale in update() would
    // compound the factor.
    toX_ = fromX_ * factorX_;
    toY_ = fromY_ * factorY_;
}

void ScaleBy::update(float progress) {
    if (progress == 1) {
        target_->setScale(toX_, toY_);
        return;
    }
    target_->setScale(lerp(fromX_, toX_, progress), lerp(fromY_, toY_, progress));
}

Ptr<Action> ScaleBy::clone() const {
    return make<ScaleBy>(duration_, factorX_, factorY_);
}

RotateTo::RotateTo(float seconds, float degrees) : FiniteTimeAction(seconds), to_(degrees) {}

void RotateTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->rotation();
    // The remainder lies between -180 and 180. From 350 to 10 the difference -340 becomes 20, so
    // the node turns through 360 towards 370, and the last update sets 10, the same direction.
    turn_ = std::remainder(to_ - from_, 360.0f);
}

void RotateTo::update(float progress) {
    target_->setRotation(progress == 1 ? to_ : from_ + turn_ * progress);
}

Ptr<Action> RotateTo::clone() const {
    return make<RotateTo>(duration_, to_);
}

RotateBy::RotateBy(float seconds, float degrees) : FiniteTimeAction(seconds), turn_(degrees) {}

void RotateBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->rotation();
}

void RotateBy::update(float progress) {
    target_->setRotation(from_ + turn_ * progress);
}

Ptr<Action> RotateBy::clone() const {
    return make<RotateBy>(duration_, turn_);
}

} // namespace eng
