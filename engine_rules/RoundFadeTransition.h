#pragma once

#include "core/Color.h"
#include "scene/TransitionScene.h"

// The game's usual screen change: a round mask shrinks from 17 times its size onto the
// centre, the screens swap while it is smallest, and it grows back out.
class RoundFadeTransition : public eng::TransitionScene {
  public:
    static constexpr const char* kKind = "round-fade";
    static constexpr const char* kMaskImage = "round_fade_mask.png";
    static constexpr int kMaskTag = 17017;
    static constexpr float kMaskFarScale = 17.0f;

    static eng::Ptr<RoundFadeTransition> create(float duration, eng::Ptr<eng::Scene> incoming,
                                                eng::Color3 color = {});

    // Kept for the callers that pass one; the mask picture carries the look.
    eng::Color3 color() const { return color_; }
    // True once the incoming screen is shown in place of the outgoing one.
    bool hasSwapped() const { return swapped_; }

    void onEnter() override;
    void onExit() override;

  private:
    RoundFadeTransition(float duration, eng::Ptr<eng::Scene> incoming, eng::Color3 color);
    void swapScenes();

    eng::Color3 color_;
    bool swapped_ = false;
};
