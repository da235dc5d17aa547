#pragma once

#include "action/Action.h"

#include <string>
#include <vector>

namespace eng {

// Frame animation of a Sprite: shows each picture (by file name) for `delayPerFrame`
// seconds, the first at once, and leaves the last one shown when it ends. A picture is swapped
// only when its frame comes up. On a node that is not a Sprite, or with no frames, it only
// takes its time.
class Animate : public FiniteTimeAction {
  public:
    Animate(std::vector<std::string> frames, float delayPerFrame);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Ptr<Action> clone() const override;

    const std::vector<std::string>& frames() const { return frames_; }
    float delayPerFrame() const { return delayPerFrame_; }

  private:
    std::vector<std::string> frames_;
    float delayPerFrame_;
    int shown_ = -1;
};

} // namespace eng
