#pragma once

#include "ActivityScreen.h"
#include "Globals.h"
#include "core/Math.h"
#include "core/Ref.h"

#include <array>
#include <string>

namespace eng {
class Layer;
class Node;
class Scene;
class Sprite;
} // namespace eng

// The makeup table, the third activity: the character wearing one picture per makeup
// category, each showing the item chosen for it (or the category's plain picture).
class MakeUpView : public ActivityScreen {
  public:
    static constexpr int kPictureTag = 8000;

    static eng::Ptr<MakeUpView> create();
    static eng::Ptr<eng::Scene> scene();

    std::string className() const override { return "MakeUpView"; }

    void touch_On();
    // Switches the back key off before it cancels the timers.
    void KeybackDisable() override;
    // A spoken praise, at most one every three seconds; the other sounds stop first.
    void Appriciation();

    eng::Layer* character() const { return character_; }
    eng::Sprite* background() const { return background_; }
    // The category's picture on the character; null beyond the category count.
    eng::Sprite* picture(int category) const;
    int categoryCount() const { return categoryCount_; }

  private:
    MakeUpView();
    bool init();
    void addBackground();
    // A plain layer holding every picture of the character, so it can be stretched whole.
    void addCharacter();
    void addCategoryPictures();
    void showEyeColour();
    void scheduleTouchEnabler(float delay) override;

    eng::Sprite* background_ = nullptr;
    eng::Layer* character_ = nullptr;
    eng::Sprite* eyeBack_ = nullptr;
    eng::Sprite* leftEyeBall_ = nullptr;
    eng::Sprite* rightEyeBall_ = nullptr;
    eng::Vec2 leftEyeRest_;
    eng::Vec2 rightEyeRest_;
    eng::Sprite* body_ = nullptr;
    eng::Sprite* cloth_ = nullptr;
    std::array<eng::Sprite*, kItemChoiceCount> pictures_{};
    int categoryCount_ = 0;
    eng::Sprite* eyeClose_ = nullptr;
    eng::Node* praiseMarker_ = nullptr;
};
