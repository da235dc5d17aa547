#pragma once

#include "anim/ParticleConfig.h"
#include "core/Color.h"
#include "core/Math.h"

#include <cstddef>
#include <vector>

namespace eng {

// One live particle. `position` is relative to the emitter's origin, in the emitter's own
// units; `emitOrigin` is where that origin was in world space when the particle was born.
struct Particle {
    Vec2 position;
    Vec2 emitOrigin;
    Color4F color;
    Color4F colorPerSecond;
    float size = 0, sizePerSecond = 0;
    float rotation = 0, rotationPerSecond = 0; // degrees clockwise
    float timeToLive = 0;

    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Radial mode.
    float angle = 0;        // radians
    float angularSpeed = 0; // radians per second
    float radius = 0, radiusPerSecond = 0;
};

// The simulation of a particle file, without any node: emission at the file's rate, motion
// in gravity or radial mode, and the colour, size and spin of each particle over its life.
// All randomness comes from the process-wide Random, so a seed repeats a run exactly.
class ParticleEmitter {
  public:
    explicit ParticleEmitter(ParticleConfig config);

    const ParticleConfig& config() const { return config_; }

    // Advances by dt seconds; `origin` is the emitter's origin in world space now (new
    // particles remember it, so particles already alive stay where they were emitted).
    void update(float dt, Vec2 origin);
    // Emission starts over from an empty system.
    void reset();
    // No new particles; the live ones run out their lives.
    void stop();
    bool isActive() const { return active_; }
    float elapsed() const { return elapsed_; }

    const std::vector<Particle>& particles() const { return particles_; }
    std::size_t particleCount() const { return particles_.size(); }

  private:
    void emit(Vec2 origin);
    void advance(Particle& p, float dt) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    bool active_ = true;
    float elapsed_ = 0;
    float emitCounter_ = 0;
};

} // namespace eng
