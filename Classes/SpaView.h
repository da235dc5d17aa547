/*
 * Declares the spa screen as an ActivityScreen that keeps plain pointers to the sprites it builds.
 * The constructor and init are private, so a screen is obtained through create, or through scene
 * when it should come wrapped in a scene of its own.
 */
#pragma once

#include "ActivityScreen.h"
#include "core/Ref.h"

#include <array>
#include <string>

namespace eng {
class Scene;
class Sprite;
} // namespace eng

// The face spa, the second activity: the character's face with its dirt, pimples and stray
// eyebrow hairs, and the hidden overlays that the treatments reveal.
class SpaView : public ActivityScreen {
  public:
    // Sizes both pimple arrays; pimples listed beyond it are not shown.
    static constexpr int kMaxPimples = 10;
    static constexpr int kMaxEyebrowHairs = 29;

    static eng::Ptr<SpaView> create();
    static eng::Ptr<eng::Scene> scene();

    std::string className() const override { return "SpaView"; }

    eng::Sprite* background() const { return background_; }
    int pimpleCount() const { return pimpleCount_; }
    int eyebrowHairCount() const { return eyebrowHairCount_; }

  private:
    SpaView();
    bool init();
    void addFaceLayers();
    void addPimples();
    void addEyebrowHairs();

    eng::Sprite* background_ = nullptr;
    eng::Sprite* eyeBack_ = nullptr;
    eng::Sprite* leftEye_ = nullptr;
    eng::Sprite* rightEye_ = nullptr;
    eng::Sprite* body_ = nullptr;
    eng::Sprite* rubArea_ = nullptr;
    eng::Sprite* bubbleDirt_ = nullptr;
    eng::Sprite* snowDirt_ = nullptr;
    eng::Sprite* dotDirt_ = nullptr;
    eng::Sprite* noseMask_ = nullptr;
    eng::Sprite* eyeDirt_ = nullptr;
    eng::Sprite* bubbleMask_ = nullptr;
    eng::Sprite* creamSnowMask_ = nullptr;
    eng::Sprite* sprayMask_ = nullptr;
    // Entry k - 1 of both arrays belongs to pimple k of the config file, and entries from
    // pimpleCount_ onwards stay null.
    std::array<eng::Sprite*, kMaxPimples> pimpleMarks_{};
    std::array<eng::Sprite*, kMaxPimples> pimpleHeads_{};
    int pimpleCount_ = 0;
    std::array<eng::Sprite*, kMaxEyebrowHairs> eyebrowHairs_{};
    int eyebrowHairCount_ = 0;
    eng::Sprite* hair_ = nullptr;
    eng::Sprite* eyes_ = nullptr;
    eng::Sprite* eyelash_ = nullptr;
};
