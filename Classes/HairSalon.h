#pragma once

#include "ActivityScreen.h"
#include "core/Ref.h"

#include <string>

namespace eng {
class Scene;
class Sprite;
} // namespace eng

// The hair salon, the first activity: the character's face in the middle of the screen and
// the tool panel at the bottom.
class HairSalon : public ActivityScreen {
  public:
    static eng::Ptr<HairSalon> create();
    static eng::Ptr<eng::Scene> scene();

    std::string className() const override { return "HairSalon"; }

    eng::Sprite* background() const { return background_; }

  private:
    HairSalon();
    bool init();
    void addBackground();
    void addToolPanel();
    void addFaceLayers();

    eng::Sprite* background_ = nullptr;
    eng::Sprite* toolPanel_ = nullptr;
    eng::Sprite* eyeWhite_ = nullptr;
    eng::Sprite* eyeLance1_ = nullptr;
    eng::Sprite* eyeLance2_ = nullptr;
    eng::Sprite* body_ = nullptr;
    eng::Sprite* eyeBrow_ = nullptr;
    eng::Sprite* lips_ = nullptr;
    eng::Sprite* eyeLash_ = nullptr;
    eng::Sprite* eyeAnimation_ = nullptr;
};
