/*
 * Simulates particles frame by frame. An update first turns elapsed time into new particles, then
 * ages and moves the whole list, and finally drops the expired ones. Emission draws a particle's
 * random values once and stores its changes as per-second rates, so later steps only integrate and
 * need no further randomness. Stopping ends emission but lets update keep running the live
 * particles, and only a reset starts emission again.
 */
#include "anim/ParticleEmitter.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Uniform in [-1, 1].
float spread() {
    // Computed in double because a float cannot hold every 32-bit integer. A draw of 0 gives -1
    // and the largest draw gives 1.
    return float(double(Random::instance().uint32()) / 4294967295.0 * 2.0 - 1.0);
}

// A base of 10 with variance 2 gives 8 to 12. One random number is used even when the variance is
// 0, so the sequence does not depend on that value.
float vary(float base, float variance) {
    return base + variance * spread();
}

float unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Separate statements fix the draw order as red, green, blue, alpha.
Color4F varyColour(const Color4F& base, const Color4F& variance) {
    const float r = unit(vary(base.r, variance.r));
    const float g = unit(vary(base.g, variance.g));
    const float b = unit(vary(base.b, variance.b));
    const float a = unit(vary(base.a, variance.a));
    return {r, g, b, a};
}

} // namespace

// Reserving the full count up front means emission does not reallocate the list. The count must
// not be negative, which fromDict ensures.
ParticleEmitter::ParticleEmitter(ParticleConfig config) : config_(std::move(config)) {
    particles_.reserve(std::size_t(config_.maxParticles));
}

void ParticleEmitter::update(float dt, Vec2 origin) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(dt > 0) || !std::isfinite(dt)) {
        return;
    }
    const float rate = config_.emissionRate();
    if (active_ && rate > 0) {
        const float interval = 1.0f / rate;
        const std::size_t capacity = std::size_t(config_.maxParticles);
        // Time spent at full capacity is not added, so a freed place is not followed by a burst of
        // overdue particles.
        if (particles_.size() < capacity) {
            emitCounter_ += dt;
        }
        // The counter holds time not yet turned into particles. At 250 per second the interval is
        // 0.004 s, so a step of 0.01 s emits two and carries about 0.002 s over.
        while (particles_.size() < capacity && emitCounter_ > interval) {
            emit(origin);
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // Checked after emission, so the update that passes the duration still emits its share. A
        // duration of 0 stops after one emitting update, and a negative one never does.
        if (config_.duration >= 0 && config_.duration < elapsed_) {
            stop();
        }
    }
    // Particles born in this update are aged by the whole dt as well. One whose life has run out
    // is not moved, and is erased below.
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
}

void ParticleEmitter::reset() {
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

// Dropping the carried time matters only for emission; the live list and the elapsed time stay as
// they are.
void ParticleEmitter::stop() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::emit(Vec2 origin) {
    const ParticleConfig& c = config_;
    Particle p;
    // The order of the random draws is part of a repeatable run: keep it.
    p.timeToLive = std::max(0.0f, vary(c.life, c.lifeVariance));
    p.position = {vary(0, c.sourcePositionVariance.x), vary(0, c.sourcePositionVariance.y)};
    p.emitOrigin = origin;

    const Color4F start = varyColour(c.startColor, c.startColorVariance);
    const Color4F end = varyColour(c.finishColor, c.finishColorVariance);
    p.color = start;

    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    float endSize = p.size;
    // With -1 no random number is drawn for the end size, so this setting shifts the draws that
    // follow.
    if (c.finishSize != -1) {
        endSize = std::max(0.0f, vary(c.finishSize, c.finishSizeVariance));
    }
    p.rotation = vary(c.rotationStart, c.rotationStartVariance);
    const float endRotation = vary(c.rotationEnd, c.rotationEndVariance);

    // Rates spread the whole change over the particle's own life: size 10 to 30 over 2 s is 10 per
    // second. A zero life would divide by zero.
    if (p.timeToLive > 0) {
        const float perSecond = 1.0f / p.timeToLive;
        p.colorPerSecond = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond,
                            (end.b - start.b) * perSecond, (end.a - start.a) * perSecond};
        p.sizePerSecond = (endSize - p.size) * perSecond;
        p.rotationPerSecond = (endRotation - p.rotation) * perSecond;
    } else {
        p.colorPerSecond = {0, 0, 0, 0};
    }

    const float angle = vary(c.angle, c.angleVariance) * kDegToRad;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = vary(c.speed, c.speedVariance);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);
        // Replaces the drawn start rotation with the direction of travel. The sign changes because
        // atan2 is counter-clockwise and rotation is clockwise: velocity (0, 1) gives -90 degrees.
        // The spin rate computed above still applies.
        if (c.rotationIsDir) {
            p.rotation = -std::atan2(p.velocity.y, p.velocity.x) / kDegToRad;
        }
    } else {
        // The radius runs from the maximum to the minimum over the life: 100 to 0 in 2 s is -50
        // per second.
        p.radius = vary(c.maxRadius, c.maxRadiusVariance);
        const float endRadius = vary(c.minRadius, c.minRadiusVariance);
        p.radiusPerSecond = p.timeToLive > 0 ? (endRadius - p.radius) / p.timeToLive : 0;
        p.angle = angle;
        p.angularSpeed = vary(c.rotatePerSecond, c.rotatePerSecondVariance) * kDegToRad;
    }
    particles_.push_back(p);
}

void ParticleEmitter::advance(Particle& p, float dt) const {
    const float yFlip = config_.yFlipped ? -1.0f : 1.0f;
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        Vec2 radial;
        const float distance = p.position.length();
        // At the origin there is no outward direction, and dividing by the distance would fail.
        if (distance > 0) {
            radial = p.position / distance;
        }
        // The outward direction turned a quarter counter-clockwise.
        const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAcceleration;
        const Vec2 acceleration = radial * p.radialAcceleration + tangential + config_.gravity;
        p.velocity += acceleration * dt;
        const Vec2 step = p.velocity * dt;
        // Only the step is flipped. The stored velocity stays unflipped, so acceleration keeps
        // adding up in one orientation.
        p.position += Vec2{step.x, step.y * yFlip};
    } else {
        p.angle += p.angularSpeed * dt;
        p.radius += p.radiusPerSecond * dt;
        // The position is rebuilt from angle and radius, replacing the one set at emission. Angle
        // 0 with radius 10 lies at (-10, 0).
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius * yFlip};
    }
    p.color.r = unit(p.color.r + p.colorPerSecond.r * dt);
    p.color.g = unit(p.color.g + p.colorPerSecond.g * dt);
    p.color.b = unit(p.color.b + p.colorPerSecond.b * dt);
    p.color.a = unit(p.color.a + p.colorPerSecond.a * dt);
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.rotation += p.rotationPerSecond * dt;
}

} // namespace eng
