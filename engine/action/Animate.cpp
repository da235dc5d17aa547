#include "action/Animate.h"

#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

Animate::Animate(std::vector<std::string> frames, float delayPerFrame)
    : FiniteTimeAction(static_cast<float>(static_cast<double>(std::max(delayPerFrame, 0.0f)) *
                                          static_cast<double>(frames.size()))),
      frames_(std::move(frames)), delayPerFrame_(std::max(delayPerFrame, 0.0f)) {}

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    shown_ = -1;
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (frames_.empty() || !sprite) {
        return;
    }
    const int count = static_cast<int>(frames_.size());
    int frame = count - 1;
    if (progress < 1 && duration_ > 0) {
        // Frame boundaries get the same tolerance as action ends, so a frame due on this
        // frame of the clock shows now rather than one frame late.
        const double time = static_cast<double>(progress) * duration_ + kTimeEpsilon;
        frame = std::clamp(static_cast<int>(std::floor(time / delayPerFrame_)), 0, count - 1);
    }
    if (frame != shown_) {
        shown_ = frame;
        sprite->setTexture(frames_[static_cast<std::size_t>(frame)]);
    }
}

Ptr<Action> Animate::clone() const {
    return make<Animate>(frames_, delayPerFrame_);
}

} // namespace eng
