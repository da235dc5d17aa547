#pragma once

#include "anim/ParticleEmitter.h"
#include "core/BlendFunc.h"
#include "io/Texture.h"
#include "scene/Node.h"

#include <string>

namespace eng {

// A particle effect from a particle file. It emits from its own origin and starts emitting
// as soon as it is made; the file's source position becomes its first position.
//
// Live particles do not follow the node: moving the node moves where new particles are
// born, while those already alive stay where they were emitted (a trail). Rotation and
// scale of the node do apply to every particle, so a scaled effect keeps its shape.
//
// A missing or broken file logs the fault and gives an empty system that draws nothing.
class ParticleSystem : public Node {
  public:
    static Ptr<ParticleSystem> create(const std::string& fileName);

    NodeType type() const override { return NodeType::ParticleSystem; }
    const std::string& fileName() const { return fileName_; }

    // Starts emission over from an empty system (also after the duration ran out).
    void resetSystem();
    void stopSystem();
    bool isActive() const { return emitter_.isActive(); }
    std::size_t particleCount() const { return emitter_.particleCount(); }
    const ParticleEmitter& emitter() const { return emitter_; }

    Texture* texture() const { return texture_.get(); }
    BlendFunc blendFunc() const { return emitter_.config().blend; }

    void update(float dt) override;
    void draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
              Color3 color) const override;

  private:
    ParticleSystem(std::string fileName, ParticleConfig config);
    void loadTexture();

    std::string fileName_;
    ParticleEmitter emitter_;
    Ptr<Texture> texture_;
};

} // namespace eng
