#pragma once

#include "core/BlendFunc.h"
#include "core/Color.h"
#include "core/Math.h"
#include "io/PropertyList.h"

#include <string>
#include <vector>

namespace eng {

// The values of a particle file (particle-editor property list). Every number is finite and
// the particle count is within 0 .. kMaxParticles, whatever the file held.
struct ParticleConfig {
    // Beyond this a file's count is cut down: a burst never takes unbounded memory.
    static constexpr int kMaxParticles = 10000;

    enum class Mode { Gravity, Radial };

    int maxParticles = 0;
    float duration = -1; // seconds; negative = forever
    Mode mode = Mode::Gravity;
    float life = 0, lifeVariance = 0;
    float angle = 0, angleVariance = 0; // degrees, counter-clockwise from +x
    Vec2 sourcePosition, sourcePositionVariance;
    float startSize = 0, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0; // -1: same as the start size
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    BlendFunc blend{770, 771};
    bool yFlipped = false;
    bool rotationIsDir = false;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

    // Radial mode.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    std::string textureFileName;
    std::string textureImageData; // base64, possibly gzip- or zlib-compressed

    // Particles per second: the count spread over one life time (0 when life is not positive).
    float emissionRate() const;

    // Unknown keys are ignored; missing keys keep the defaults above.
    static ParticleConfig fromDict(const PlistValue& root);
};

} // namespace eng
