#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "scene/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Scene;
class Sprite;
} // namespace eng
class ParticleSetup;

// The four activities as wobbling picture buttons, and a home button back to the title.
// Choosing an activity sets whichLevel and opens it.
class Level_Selection : public eng::Layer {
  public:
    static constexpr int kActivityCount = 4;

    static eng::Ptr<Level_Selection> create();
    static eng::Ptr<eng::Scene> scene();
    // The scene of activity 1 to 4 (the values of whichLevel); null for any other number.
    static eng::Ptr<eng::Scene> activityScene(int activity);
    ~Level_Selection() override;

    std::string className() const override { return "Level_Selection"; }

    void TouchEnable();
    void KeyPadEnable();
    void showHome_More();
    void buttonAction();
    void LevelAction();

    void onTouchesBegan(const std::vector<eng::Touch>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch>& touches) override;
    void onBackKey() override;

  private:
    static constexpr int kActionHome = 2;

    Level_Selection() = default;
    bool init();
    void addHomeButton();
    void addActivityButtons();
    void pressHome();
    void chooseActivity(int activity);
    void recordTouch(const std::vector<eng::Touch>& touches);

    eng::Sprite* background_ = nullptr;
    eng::Sprite* home_ = nullptr;
    std::array<eng::Sprite*, kActivityCount> activities_{};
    ParticleSetup* particles_ = nullptr;
    eng::Vec2 lastTouch_;
    int actionCode_ = 0;
    int selected_ = 0;
};
