#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "scene/Layer.h"

#include <string>
#include <vector>

// A transparent layer that plays a celebration burst, with its sound, when a screen asks.
// Every burst stays in the layer until the screen goes.
class ParticleSetup : public eng::Layer {
  public:
    static eng::Ptr<ParticleSetup> create();

    std::string className() const override { return "ParticleSetup"; }

    // The burst starts `delay` seconds after the first pending request; a request made while
    // one is pending only replaces what will be shown.
    void ResetParticle(bool big, eng::Vec2 position, float delay, bool sound);

    void onTouchesBegan(const std::vector<eng::Touch>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch>& touches) override;

  private:
    ParticleSetup() = default;
    bool init();
    void ResetTimer();
    void recordTouch(const std::vector<eng::Touch>& touches);

    bool sound_ = false;
    bool big_ = false;
    eng::Vec2 position_;
    eng::Vec2 lastTouch_;
};
