/*
 * Combines finite actions into one by mapping the composite's progress to seconds and then to each
 * part's own local progress. The sequence, spawn and repeat drive parts through update() directly,
 * so a part's own elapsed time stays unused there; the endless repeat calls step() instead,
 * because it needs the part's overshoot. Parts must be started before they are updated and are
 * stopped along with their composite. Any part's update may run code that stops the whole
 * composite, which clears target_, so the loops test it before going on.
 */
#include "action/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

std::vector<Ptr<FiniteTimeAction>> withoutNulls(std::vector<Ptr<FiniteTimeAction>> parts) {
    std::erase_if(parts, [](const Ptr<FiniteTimeAction>& p) { return !p; });
    return parts;
}

float longestDuration(const std::vector<Ptr<FiniteTimeAction>>& parts) {
    float longest = 0;
    for (const auto& p : parts) {
        longest = std::max(longest, p->duration());
    }
    return longest;
}

std::vector<Ptr<FiniteTimeAction>> cloneAll(const std::vector<Ptr<FiniteTimeAction>>& parts) {
    std::vector<Ptr<FiniteTimeAction>> copies;
    copies.reserve(parts.size());
    for (const auto& p : parts) {
        copies.push_back(p->cloneFinite());
    }
    return copies;
}

void stopStarted(const std::vector<Ptr<FiniteTimeAction>>& parts) {
    for (const auto& p : parts) {
        // A bound target marks a part as started. Finished parts of a sequence stay bound until
        // this point, while parts never reached are skipped and get no stop().
        if (p->target()) {
            p->stop();
        }
    }
}

} // namespace

Ptr<Action> Delay::clone() const {
    return make<Delay>(duration_);
}

Sequence::Sequence(std::vector<Ptr<FiniteTimeAction>> parts)
    : FiniteTimeAction(0), parts_(withoutNulls(std::move(parts))) {
    // Start times are summed in double to keep rounding small: parts of 0.5, 0 and 0.5 s start at
    // 0, 0.5 and 0.5, for a total of 1.
    double at = 0;
    for (const auto& p : parts_) {
        starts_.push_back(at);
        at += p->duration();
    }
    duration_ = static_cast<float>(at);
    started_.assign(parts_.size(), 0);
    finished_.assign(parts_.size(), 0);
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Parts start only when they are reached, so they take their start values from the node
    // as the earlier parts left it.
    std::fill(started_.begin(), started_.end(), 0);
    std::fill(finished_.begin(), finished_.end(), 0);
}

void Sequence::enter(std::size_t part) {
    if (!started_[part]) {
        started_[part] = 1;
        parts_[part]->startWithTarget(target_);
    }
}

void Sequence::update(float progress) {
    if (parts_.empty() || !target_) {
        return;
    }
    const std::size_t n = parts_.size();
    const double time = static_cast<double>(progress) * duration_;
    // The part holding `time` is the last one starting at or before it; zero-duration parts
    // at the same moment come before it.
    std::size_t current = 0;
    // With starts 0, 0.5 and 0.5, time 0.5 selects the third part, and the loop over earlier parts
    // below runs the instant second one first. A negative time matches nothing and leaves the
    // first part current.
    for (std::size_t i = n; i-- > 0;) {
        if (starts_[i] <= time + kTimeEpsilon) {
            current = i;
            break;
        }
    }
    // Time has moved back before these parts. They are rewound last to first, so that where two
    // parts change the same property the earlier one's start value is what remains.
    for (std::size_t i = n; i-- > current + 1;) {
        if (started_[i] && parts_[i]->duration() > 0) {
            finished_[i] = 0;
            parts_[i]->update(0);
            if (!target_) {
                return;
            }
        }
    }
    // A long frame can skip whole parts. Each one still gets its start and its exact end, in
    // order, because the next part reads its start values from the node.
    for (std::size_t i = 0; i < current; ++i) {
        if (!finished_[i]) {
            enter(i);
            finished_[i] = 1;
            parts_[i]->update(1);
            if (!target_) {
                return;
            }
        }
    }
    enter(current);
    const float length = parts_[current]->duration();
    float local = 1;
    if (length > 0) {
        // With two 0.5 s parts, time 0.6 gives the second (0.6 - 0.5) / 0.5 = 0.2.
        local = static_cast<float>((time - starts_[current]) / length);
        // Only the outer parts extrapolate an overshooting easing.
        if (current > 0) {
            local = std::max(local, 0.0f);
        }
        if (current + 1 < n) {
            local = std::min(local, 1.0f);
        } else if (progress == 1) {
            local = 1; // exactly, whatever the rounding of the sum of durations
        }
    }
    finished_[current] = local >= 1;
    parts_[current]->update(local);
}

void Sequence::stop() {
    stopStarted(parts_);
    FiniteTimeAction::stop();
}

Ptr<Action> Sequence::clone() const {
    return make<Sequence>(cloneAll(parts_));
}

// Both initialisers filter their own copy of the list: the base class is initialised first and
// longestDuration() follows every pointer, so nulls must be gone by then.
Spawn::Spawn(std::vector<Ptr<FiniteTimeAction>> parts)
    : FiniteTimeAction(longestDuration(withoutNulls(parts))), parts_(withoutNulls(parts)) {
    finished_.assign(parts_.size(), 0);
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), 0);
    // All parts start before any is updated, so none sees another's changes in its start values.
    for (const auto& p : parts_) {
        p->startWithTarget(target);
    }
}

void Spawn::update(float progress) {
    const double time = static_cast<double>(progress) * duration_;
    for (std::size_t i = 0; i < parts_.size() && target_; ++i) {
        const float length = parts_[i]->duration();
        float local = 1;
        if (length > 0) {
            // Progress 1 maps to exactly 1, since the division could round to just beside it.
            local = progress == 1 ? 1.0f : static_cast<float>(time / length);
            // A shorter part is over once its own time has passed; the longest part
            // extrapolates an overshooting easing.
            if (length < duration_) {
                local = std::min(local, 1.0f);
            }
        }
        if (finished_[i] && local >= 1) {
            continue;
        }
        finished_[i] = local >= 1;
        parts_[i]->update(local);
    }
}

void Spawn::stop() {
    stopStarted(parts_);
    FiniteTimeAction::stop();
}

Ptr<Action> Spawn::clone() const {
    return make<Spawn>(cloneAll(parts_));
}

// The base class reads `part` before it is moved into part_, and times_ is set from part_, which
// is declared ahead of it. A null part forces zero rounds, so the other methods may follow part_
// whenever times_ is above 0.
Repeat::Repeat(Ptr<FiniteTimeAction> part, int times)
    : FiniteTimeAction(
          part ? static_cast<float>(static_cast<double>(part->duration()) * std::max(times, 0))
               : 0),
      part_(std::move(part)), times_(part_ ? std::max(times, 0) : 0) {}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    round_ = 0;
    roundFinished_ = false;
    if (times_ > 0) {
        part_->startWithTarget(target);
    }
}

void Repeat::nextRound() {
    // Stopping first unbinds the part, so every start is paired with a stop.
    part_->stop();
    part_->startWithTarget(target_);
    ++round_;
    roundFinished_ = false;
}

void Repeat::update(float progress) {
    if (times_ == 0 || !target_) {
        return;
    }
    const float length = part_->duration();
    if (length <= 0) {
        // Every round takes no time: all of them happen in the first update.
        while (round_ < times_ && target_) {
            if (!roundFinished_) {
                roundFinished_ = true;
                part_->update(1);
            }
            if (round_ + 1 == times_ || !target_) {
                return;
            }
            nextRound();
        }
        return;
    }
    const double time = static_cast<double>(progress) * duration_;
    // The clamp keeps the end inside the last round: three rounds of 0.5 s at time 1.5 give 3,
    // held to 2, and the local progress is then (1.5 - 1) / 0.5 = 1.
    const int wanted =
        std::clamp(static_cast<int>(std::floor((time + kTimeEpsilon) / length)), 0, times_ - 1);
    while (round_ < wanted) {
        if (!roundFinished_) {
            roundFinished_ = true;
            part_->update(1);
            if (!target_) {
                return;
            }
        }
        nextRound();
    }
    float local = static_cast<float>((time - static_cast<double>(round_) * length) / length);
    // Rounds are never undone. If an easing moves time back to 0.4 during the second 0.5 s round,
    // the result of -0.2 is held at 0, the start of that round.
    if (round_ > 0) {
        local = std::max(local, 0.0f);
    }
    if (round_ + 1 < times_) {
        local = std::min(local, 1.0f);
    } else if (progress == 1) {
        local = 1;
    }
    roundFinished_ = local >= 1;
    part_->update(local);
}

void Repeat::stop() {
    if (part_ && part_->target()) {
        part_->stop();
    }
    FiniteTimeAction::stop();
}

Ptr<Action> Repeat::clone() const {
    return make<Repeat>(part_ ? part_->cloneFinite() : nullptr, times_);
}

RepeatForever::RepeatForever(Ptr<FiniteTimeAction> part) : part_(std::move(part)) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (part_) {
        part_->startWithTarget(target);
    }
}

void RepeatForever::step(float dt) {
    if (!part_ || !target_) {
        return;
    }
    part_->step(dt);
    // One long frame may complete several rounds: a dt of 1.2 on a 0.5 s part leaves 0.7, then
    // 0.2, which the third round keeps.
    while (target_ && part_->isDone()) {
        // A part may count as done slightly before its duration, hence the floor at 0.
        const double overshoot = std::max(0.0, part_->elapsed() - part_->duration());
        part_->stop();
        part_->startWithTarget(target_);
        // Without this return, a part that takes no time would be done again after every step and
        // the loop would not end.
        if (part_->duration() <= FiniteTimeAction::kTimeEpsilon) {
            return;
        }
        part_->step(static_cast<float>(overshoot));
    }
}

void RepeatForever::stop() {
    if (part_ && part_->target()) {
        part_->stop();
    }
    Action::stop();
}

Ptr<Action> RepeatForever::clone() const {
    return make<RepeatForever>(part_ ? part_->cloneFinite() : nullptr);
}

} // namespace eng
