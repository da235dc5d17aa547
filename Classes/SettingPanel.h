#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "scene/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Menu;
class MenuItemImage;
} // namespace eng

// The small panel every activity puts on top of itself. Its next button takes the player on
// through the activities in their fixed order; its settings buttons are kept out of reach.
class SettingPanel : public eng::Layer {
  public:
    static constexpr int kReferenceTag = 1000;
    static constexpr int kFirstOptionTag = 1001;
    static constexpr int kOptionCount = 4;
    static constexpr int kPreviousTag = 1005;
    static constexpr int kNextTag = 1006;
    static constexpr float kInertSeconds = 3.0f;
    static constexpr float kLeaveDelay = 0.1f;
    static constexpr float kTransition = 1.5f;

    static eng::Ptr<SettingPanel> create();
    ~SettingPanel() override;

    std::string className() const override { return "SettingPanel"; }

    // Builds the buttons; the panel is inert for its first kInertSeconds.
    void setSettingPanel(bool hasPrevious, bool hasNext, int layout);
    // Moves the settings button and its options out of reach.
    void Hide_buttons();
    void EnabledPanel();
    void DisabledPanel();
    void HideSettingPanel();
    // The next button's endless pulse once an activity is complete.
    void nextbtnzoominzoomout();
    void ActionOnSettingPanel(eng::MenuItemImage* button);
    // Opens the activity numbered whichLevel.
    void replaceScreen();

    eng::MenuItemImage* previousButton() const { return previous_; }
    eng::MenuItemImage* nextButton() const { return next_; }
    eng::Menu* menu() const { return menu_; }
    int layout() const { return layout_; }
    bool isBusy() const { return busy_; }

    void onTouchesBegan(const std::vector<eng::Touch>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch>& touches) override;

  private:
    SettingPanel() = default;
    bool init();
    eng::Ptr<eng::MenuItemImage> makeButton(const std::string& image, int tag);
    // Leaves the screen towards the activity `step` away from this one.
    void leave(eng::MenuItemImage* button, int step);
    void recordTouch(const std::vector<eng::Touch>& touches);

    int layout_ = 0;
    eng::Vec2 lastTouch_;
    // Set once next or previous is accepted: later taps are ignored.
    bool busy_ = false;
    eng::MenuItemImage* reference_ = nullptr;
    std::array<eng::MenuItemImage*, kOptionCount> options_{};
    eng::MenuItemImage* previous_ = nullptr;
    eng::MenuItemImage* next_ = nullptr;
    eng::Menu* menu_ = nullptr;
};
