/*
 * Reads a particle property list into a plain config and derives the emission rate from it.
 * Numbers pass through one helper that swaps a missing or non-finite value for a fallback, so a
 * damaged entry costs only that entry and loading cannot fail here. Points and colours are
 * assembled from separate scalar keys by the same route.
 */
#include "anim/ParticleConfig.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Infinity and NaN count as missing, so later clamps and casts start from a finite value.
float number(const PlistValue& root, const char* key, float fallback) {
    if (!root.contains(key)) {
        return fallback;
    }
    const float v = root[key].asFloat();
    return std::isfinite(v) ? v : fallback;
}

Vec2 pair(const PlistValue& root, const char* x, const char* y) {
    return {number(root, x, 0), number(root, y, 0)};
}

// Each channel falls back on its own: a file with only startColorRed changes red and keeps the
// other three defaults.
Color4F colour(const PlistValue& root, const std::string& prefix, Color4F fallback) {
    return {number(root, (prefix + "Red").c_str(), fallback.r),
            number(root, (prefix + "Green").c_str(), fallback.g),
            number(root, (prefix + "Blue").c_str(), fallback.b),
            number(root, (prefix + "Alpha").c_str(), fallback.a)};
}

} // namespace

// Uses the base life and ignores its variance: 500 particles with a life of 2 s give 250 per
// second.
float ParticleConfig::emissionRate() const {
    return life > 0 ? float(maxParticles) / life : 0.0f;
}

ParticleConfig ParticleConfig::fromDict(const PlistValue& root) {
    ParticleConfig c;
    const float count = number(root, "maxParticles", 0);
    // Clamp while still a float, since converting a float outside the range of int is undefined. A
    // count of 1e9 becomes kMaxParticles and -5 becomes 0.
    c.maxParticles = int(std::clamp(count, 0.0f, float(kMaxParticles)));
    c.duration = number(root, "duration", -1);
    // Only exactly 1 selects radial mode; other values fall back to gravity.
    c.mode = number(root, "emitterType", 0) == 1 ? Mode::Radial : Mode::Gravity;
    c.life = number(root, "particleLifespan", 0);
    c.lifeVariance = number(root, "particleLifespanVariance", 0);
    c.angle = number(root, "angle", 0);
    c.angleVariance = number(root, "angleVariance", 0);
    c.sourcePosition = pair(root, "sourcePositionx", "sourcePositiony");
    c.sourcePositionVariance = pair(root, "sourcePositionVariancex", "sourcePositionVariancey");
    c.startSize = number(root, "startParticleSize", 0);
    c.startSizeVariance = number(root, "startParticleSizeVariance", 0);
    // The fallback must stay exactly -1, which the emitter compares against to reuse the start
    // size.
    c.finishSize = number(root, "finishParticleSize", -1);
    c.finishSizeVariance = number(root, "finishParticleSizeVariance", 0);
    c.rotationStart = number(root, "rotationStart", 0);
    c.rotationStartVariance = number(root, "rotationStartVariance", 0);
    c.rotationEnd = number(root, "rotationEnd", 0);
    c.rotationEndVariance = number(root, "rotationEndVariance", 0);
    c.startColor = colour(root, "startColor", c.startColor);
    c.startColorVariance = colour(root, "startColorVariance", c.startColorVariance);
    c.finishColor = colour(root, "finishColor", c.finishColor);
    c.finishColorVariance = colour(root, "finishColorVariance", c.finishColorVariance);
    // A negative factor is raised to 0 before the unsigned cast, which could not represent it.
    c.blend.src = unsigned(std::max(0.0f, number(root, "blendFuncSource", float(c.blend.src))));
    c.blend.dst =
        unsigned(std::max(0.0f, number(root, "blendFuncDestination", float(c.blend.dst))));
    // Only an explicit -1 flips; a missing key reads as 1.
    c.yFlipped = number(root, "yCoordFlipped", 1) == -1;
    c.rotationIsDir = root["rotationIsDir"].asBool();

    c.gravity = pair(root, "gravityx", "gravityy");
    c.speed = number(root, "speed", 0);
    c.speedVariance = number(root, "speedVariance", 0);
    c.radialAcceleration = number(root, "radialAcceleration", 0);
    // The file shortens this key to "Accel", unlike the key for the base value, so the spelling
    // matters.
    c.radialAccelerationVariance = number(root, "radialAccelVariance", 0);
    c.tangentialAcceleration = number(root, "tangentialAcceleration", 0);
    c.tangentialAccelerationVariance = number(root, "tangentialAccelVariance", 0);

    c.maxRadius = number(root, "maxRadius", 0);
    c.maxRadiusVariance = number(root, "maxRadiusVariance", 0);
    c.minRadius = number(root, "minRadius", 0);
    c.minRadiusVariance = number(root, "minRadiusVariance", 0);
    c.rotatePerSecond = number(root, "rotatePerSecond", 0);
    c.rotatePerSecondVariance = number(root, "rotatePerSecondVariance", 0);

    // Both texture sources are kept as read; no choice between them is made here.
    c.textureFileName = root["textureFileName"].asString();
    c.textureImageData = root["textureImageData"].asString();
    return c;
}

} // namespace eng
