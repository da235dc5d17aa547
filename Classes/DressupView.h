#pragma once

#include "ActivityScreen.h"
#include "core/Math.h"
#include "core/Ref.h"

#include <array>
#include <string>

namespace eng {
class Node;
class Scene;
class Sprite;
} // namespace eng

// The wardrobe, the fourth and last activity: the character wearing the makeup chosen on the
// makeup screen, with one picture per clothing category on top, and the done button.
class DressupView : public ActivityScreen {
  public:
    static constexpr int kMaxCategories = 20;

    static eng::Ptr<DressupView> create();
    static eng::Ptr<eng::Scene> scene();

    std::string className() const override { return "DressupView"; }

    // A spoken praise, at most one every three seconds; other sounds play on.
    void Appriciation();

    eng::Sprite* background() const { return background_; }
    // The category's picture on the character; null beyond the category count.
    eng::Sprite* picture(int category) const;
    int categoryCount() const { return categoryCount_; }
    eng::Sprite* doneButton() const { return done_; }

  private:
    DressupView();
    bool init();
    void addBackground();
    void addEyes();
    void addBody();
    void addMakeup();
    void addCategoryPictures();
    void addHands();
    void fitDevice();
    void addDoneAndFinishButtons();

    eng::Sprite* background_ = nullptr;
    eng::Sprite* leftEyeBack_ = nullptr;
    eng::Sprite* rightEyeBack_ = nullptr;
    eng::Sprite* rightEyeBall_ = nullptr;
    eng::Sprite* leftEyeBall_ = nullptr;
    eng::Vec2 rightEyeRest_;
    eng::Vec2 leftEyeRest_;
    eng::Sprite* body_ = nullptr;
    eng::Sprite* eyeShadow_ = nullptr;
    eng::Sprite* eyeLash_ = nullptr;
    eng::Sprite* eyeClose_ = nullptr;
    eng::Sprite* lip_ = nullptr;
    eng::Sprite* blush_ = nullptr;
    eng::Sprite* faceSticker_ = nullptr;
    eng::Sprite* earring_ = nullptr;
    std::array<eng::Sprite*, kMaxCategories> pictures_{};
    int categoryCount_ = 0;
    eng::Sprite* leftHand_ = nullptr;
    eng::Sprite* rightHand_ = nullptr;
    eng::Node* praiseMarker_ = nullptr;
    eng::Sprite* done_ = nullptr;
    eng::Sprite* finishHome_ = nullptr;
    eng::Sprite* finishShare_ = nullptr;
};
