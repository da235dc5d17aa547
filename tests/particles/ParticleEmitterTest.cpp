/*
 * Checks how ParticleConfig reads a dictionary and how ParticleEmitter turns a config into moving
 * particles. The motion tests set no variance and use fixed steps, so positions, sizes and colours
 * can be worked out by hand; they let one particle be born, stop the emitter and follow that
 * particle to the middle of its life. The random generator is shared by the whole process, so the
 * test that compares random results seeds it before each run.
 */
#include "anim/ParticleEmitter.h"
#include "anim/ParticleConfig.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

PlistValue dictOf(std::initializer_list<std::pair<const char*, PlistValue>> entries) {
    PlistValue::Dict d;
    // A key given twice keeps its last value, because entries are assigned in order.
    for (const auto& [k, v] : entries) {
        d[k] = v;
    }
    return PlistValue::dict(std::move(d));
}

// A fountain with variance everywhere, so every random draw shows in the result.
ParticleConfig fountain() {
    ParticleConfig c;
    c.maxParticles = 60;
    c.life = 1;
    c.lifeVariance = 0.3f;
    c.angle = 90;
    c.angleVariance = 40;
    c.speed = 120;
    c.speedVariance = 30;
    c.gravity = {0, -80};
    c.radialAcceleration = 5;
    c.radialAccelerationVariance = 5;
    c.tangentialAcceleration = 3;
    c.tangentialAccelerationVariance = 3;
    c.sourcePositionVariance = {5, 5};
    c.startSize = 10;
    c.startSizeVariance = 3;
    c.finishSize = 2;
    c.rotationStartVariance = 45;
    c.rotationEnd = 180;
    c.startColorVariance = {0.2f, 0.2f, 0.2f, 0};
    c.finishColor = {0, 0, 1, 0};
    return c;
}

std::vector<float> runAndSnapshot(std::uint32_t seed, int frames) {
    // The seed comes before the emitter is made, so every draw it makes belongs to this run. Eight
    // floats are kept for each particle, which lets two runs be compared exactly as plain vectors.
    Random::instance().seed(seed);
    ParticleEmitter emitter(fountain());
    for (int i = 0; i < frames; ++i) {
        emitter.update(kFrame, {0, 0});
    }
    std::vector<float> out;
    for (const Particle& p : emitter.particles()) {
        out.insert(out.end(), {p.position.x, p.position.y, p.color.r, p.color.g, p.color.b,
                               p.color.a, p.size, p.rotation});
    }
    return out;
}

TEST(ParticleEmitter, TheSameSeedGivesTheSameParticles) {
    // 90 frames are 1.5 s, longer than the longest life of 1.3 s, so the snapshot also covers
    // particles that died and were replaced.
    const auto first = runAndSnapshot(7, 90);
    const auto second = runAndSnapshot(7, 90);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    // Another seed must give another result, or the equality above would also hold for an emitter
    // that ignores the generator.
    EXPECT_NE(first, runAndSnapshot(8, 90));
}

TEST(ParticleConfig, ReadsTheFileKeysAndBoundsBadValues) {
    const ParticleConfig c = ParticleConfig::fromDict(dictOf({
        {"maxParticles", PlistValue::real(30)},
        {"particleLifespan", PlistValue::real(2)},
        {"emitterType", PlistValue::integer(1)},
        {"finishColorBlue", PlistValue::real(0.5)},
        {"blendFuncSource", PlistValue::integer(1)},
        {"blendFuncDestination", PlistValue::integer(1)},
        {"yCoordFlipped", PlistValue::integer(-1)},
        {"speed", PlistValue::string("nan")},
        {"textureFileName", PlistValue::string("spark.png")},
    }));
    EXPECT_EQ(c.maxParticles, 30);
    // The rate is the count divided by the life: 30 particles over 2 s give 15 a second.
    EXPECT_FLOAT_EQ(c.emissionRate(), 15);
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Radial);
    EXPECT_FLOAT_EQ(c.finishColor.b, 0.5f);
    EXPECT_FLOAT_EQ(c.finishColor.r, 1); // a missing key keeps its default
    EXPECT_EQ(c.blend, (BlendFunc{1, 1}));
    // The file holds -1 here, and that reads as flipped.
    EXPECT_TRUE(c.yFlipped);
    EXPECT_EQ(c.speed, 0); // not finite: default
    EXPECT_EQ(c.duration, -1);
    EXPECT_EQ(c.finishSize, -1);
    EXPECT_EQ(c.textureFileName, "spark.png");

    struct Case {
        PlistValue count;
        int expected;
    };
    // A negative count becomes 0, one above the limit is cut to kMaxParticles, text and infinity
    // give 0, and an ordinary count passes unchanged.
    const Case cases[] = {{PlistValue::integer(-5), 0},
                          {PlistValue::real(1e12), ParticleConfig::kMaxParticles},
                          {PlistValue::string("lots"), 0},
                          {PlistValue::real(std::numeric_limits<double>::infinity()), 0},
                          {PlistValue::integer(250), 250}};
    for (const Case& k : cases) {
        EXPECT_EQ(ParticleConfig::fromDict(dictOf({{"maxParticles", k.count}})).maxParticles,
                  k.expected)
            << k.count.asString();
    }
    // No life: nothing is emitted rather than an endless burst.
    EXPECT_EQ(
        ParticleConfig::fromDict(dictOf({{"maxParticles", PlistValue::integer(5)}})).emissionRate(),
        0);
}

TEST(ParticleEmitter, EmitsAtTheFileRateAndNeverBeyondTheCount) {
    ParticleConfig c;
    c.maxParticles = 10;
    c.life = 1; // 10 per second
    ParticleEmitter emitter(c);
    for (int i = 0; i < 30; ++i) { // 0.5 s
        emitter.update(kFrame, {});
    }
    // 0.5 s at 10 a second makes 5 births, but the summed float steps may leave the last one just
    // short, so 4 is accepted as well.
    EXPECT_GE(emitter.particleCount(), 4u);
    EXPECT_LE(emitter.particleCount(), 5u);
    std::size_t most = 0;
    // Four more seconds are several lifetimes, enough to fill up to the maximum of 10 and to show
    // that replacements never exceed it.
    for (int i = 0; i < 240; ++i) {
        emitter.update(kFrame, {});
        most = std::max(most, emitter.particleCount());
    }
    EXPECT_EQ(most, 10u);
    // One huge step cannot emit more than the count either.
    ParticleEmitter jumpy(c);
    jumpy.update(0.5f, {});
    EXPECT_EQ(jumpy.particleCount(), 5u);
    // At 10 a second this step would be worth 10,000 births, so only the cap keeps the count at 10
    // or below.
    jumpy.update(1000.0f, {});
    EXPECT_LE(jumpy.particleCount(), 10u);
}

TEST(ParticleEmitter, GravityModeMovesColoursAndShrinksOverTheLife) {
    ParticleConfig c;
    c.maxParticles = 100;
    c.life = 1; // first particle after 0.01 s
    c.speed = 100;
    c.angle = 0;
    c.gravity = {0, -20};
    c.startSize = 10;
    c.finishSize = 2;
    c.rotationEnd = 90;
    c.startColor = {1, 0, 0, 1};
    c.finishColor = {0, 0, 1, 0};
    ParticleEmitter emitter(c);
    emitter.update(0.02f, {});
    ASSERT_EQ(emitter.particleCount(), 1u);
    // Stopping ends the births but not the motion, so the one particle stays at index 0 and ages
    // alone. Its birth step already moved it, which makes 25 steps of 0.02 s with the 24 below.
    emitter.stop();
    for (int i = 0; i < 24; ++i) {
        emitter.update(0.02f, {});
    }
    // Half a second of life: velocity integrated before position, as the editors do.
    const Particle& p = emitter.particles().at(0);
    EXPECT_NEAR(p.position.x, 50.0f, 1e-3f);
    // After step k the speed is -20 * 0.02 * k, and each step adds that times 0.02. The sum of 1
    // to 25 is 325, so y ends at -0.008 * 325 = -2.6.
    EXPECT_NEAR(p.position.y, -20.0f * 0.02f * 0.02f * (25 * 26 / 2), 1e-3f);
    EXPECT_NEAR(p.timeToLive, 0.5f, 1e-4f);
    // Size, rotation and colour run in a straight line over the life, so half way the size is
    // between 10 and 2, at 6, and the rotation is 45 of 90.
    EXPECT_NEAR(p.size, 6, 1e-3f);
    EXPECT_NEAR(p.rotation, 45, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST(ParticleEmitter, RadialAndTangentialAccelerationsActAlongAndAcrossTheWayOut) {
    // One particle shot along +x for half a second, with the given accelerations.
    auto positionAfter = [](float radial, float tangential) {
        ParticleConfig c;
        c.maxParticles = 100;
        c.life = 1;
        c.speed = 100;
        c.radialAcceleration = radial;
        c.tangentialAcceleration = tangential;
        ParticleEmitter emitter(c);
        emitter.update(0.02f, {});
        emitter.stop();
        for (int i = 0; i < 24; ++i) {
            emitter.update(0.02f, {});
        }
        return emitter.particles().at(0).position;
    };
    // Born at the origin, it has no outward direction in its first step; 24 steps follow
    // with 200 * 0.02 more (or less) speed each.
    const Vec2 pushed = positionAfter(200, 0);
    // The basic 25 steps at speed 100 sum to 2500. The gain of 4 a step adds 4 * (1 + ... + 24) =
    // 1200, so x is 0.02 * 3700 = 74; with the opposite sign it is 26.
    EXPECT_NEAR(pushed.x, 0.02f * (25 * 100 + 4 * 300), 1e-3f);
    EXPECT_NEAR(pushed.y, 0, 1e-4f);
    EXPECT_NEAR(positionAfter(-200, 0).x, 0.02f * (25 * 100 - 4 * 300), 1e-3f);
    // Across the way out, a quarter turn anticlockwise: it bends upwards.
    const Vec2 turned = positionAfter(0, 200);
    // The push turns with the particle's direction from the origin, so the path has no simple sum
    // and only bounds are checked. Without the push, x would be exactly 50 and y 0.
    EXPECT_GT(turned.y, 15);
    EXPECT_LT(turned.x, 50);
}

TEST(ParticleEmitter, RadialModeCirclesInwards) {
    ParticleConfig c;
    c.mode = ParticleConfig::Mode::Radial;
    c.maxParticles = 100;
    c.life = 1;
    c.maxRadius = 100;
    c.minRadius = 0;
    c.rotatePerSecond = 90;
    ParticleEmitter emitter(c);
    emitter.update(0.02f, {});
    emitter.stop();
    for (int i = 0; i < 24; ++i) {
        emitter.update(0.02f, {});
    }
    const Particle& p = emitter.particles().at(0);
    // Half way: radius 50 at 45 degrees, on the far side of the angle.
    EXPECT_NEAR(p.position.length(), 50.0f, 1e-3f);
    EXPECT_NEAR(p.position.x, -50.0f * std::cos(M_PI / 4), 1e-3f);
    EXPECT_NEAR(p.position.y, -50.0f * std::sin(M_PI / 4), 1e-3f);
}

TEST(ParticleEmitter, AFiniteDurationEndsEmissionAndResetStartsOver) {
    ParticleConfig c;
    c.maxParticles = 20;
    c.life = 1;
    c.duration = 0.5f;
    ParticleEmitter emitter(c);
    for (int i = 0; i < 36; ++i) { // 0.6 s
        emitter.update(kFrame, {});
    }
    EXPECT_FALSE(emitter.isActive());
    const std::size_t left = emitter.particleCount();
    // 20 a second for 0.5 s makes 10 births, or 9 if rounding drops the last. None has died yet at
    // 0.6 s, with a life of 1 s.
    EXPECT_GE(left, 9u);
    EXPECT_LE(left, 10u);
    // The last birth is at about 0.5 s, so by 1.6 s even that particle has outlived its second.
    for (int i = 0; i < 60; ++i) {
        emitter.update(kFrame, {});
    }
    EXPECT_EQ(emitter.particleCount(), 0u); // the last ones ran out of life

    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    EXPECT_EQ(emitter.elapsed(), 0);
    // 0.2 s at 20 a second is worth about 4 births, so an emitter that really started over has
    // particles again.
    for (int i = 0; i < 12; ++i) {
        emitter.update(kFrame, {});
    }
    EXPECT_GT(emitter.particleCount(), 0u);
}

TEST(ParticleEmitter, ForeverKeepsEmittingAndParticlesRememberWhereTheyWereBorn) {
    ParticleConfig c;
    c.maxParticles = 10;
    c.life = 1;
    ParticleEmitter emitter(c);
    // 20 s are twenty lifetimes. The emitter moves one unit a frame, so a smaller origin means an
    // earlier birth: the front particle is older than the back one, and neither took on the
    // emitter's later place.
    for (int i = 0; i < 60 * 20; ++i) {
        emitter.update(kFrame, {float(i), 0});
    }
    EXPECT_TRUE(emitter.isActive());
    EXPECT_GT(emitter.particleCount(), 0u);
    const auto& ps = emitter.particles();
    EXPECT_LT(ps.front().emitOrigin.x, ps.back().emitOrigin.x);
}

} // namespace
} // namespace eng
