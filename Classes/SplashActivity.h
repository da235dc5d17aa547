#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "scene/Layer.h"

#include <string>
#include <vector>

namespace eng {
class Scene;
class Sprite;
} // namespace eng

// The maker's splash picture with a play button. It waits for the button, however long that
// takes; then the title screen takes its place.
class SplashActivity : public eng::Layer {
  public:
    static eng::Ptr<SplashActivity> create();
    static eng::Ptr<eng::Scene> scene();

    std::string className() const override { return "SplashActivity"; }

    void onTouchesBegan(const std::vector<eng::Touch>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch>& touches) override;
    // Only where the finger is lifted counts.
    void onTouchesEnded(const std::vector<eng::Touch>& touches) override;
    // The Java side decides what the back key does here.
    void onBackKey() override;

  private:
    SplashActivity() = default;
    bool init();
    void recordTouch(const std::vector<eng::Touch>& touches);

    eng::Size winSize_;
    eng::Sprite* splash_ = nullptr;
    eng::Sprite* play_ = nullptr;
    eng::Vec2 lastTouch_;
    float sx_ = 1;
    float sy_ = 1;
};
