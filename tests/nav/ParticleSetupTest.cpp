/*
 * Puts a ParticleSetup into an otherwise empty scene and checks how two overlapping requests
 * combine into one burst, then how a later request adds a second. The node has to be in the
 * running scene before the first request, since the bursts are read from that scene's dump.
 */
#include "NavFixture.h"

#include "ParticleSetup.h"
#include "scene/Scene.h"

namespace {

using ParticleSetupTest = NavFixture;

TEST_F(ParticleSetupTest, ALaterRequestChangesWhatTheFirstOneShowsButNotWhen) {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<ParticleSetup> particles = ParticleSetup::create();
    ASSERT_TRUE(particles);
    scene->addChild(particles);
    eng::Director::instance().replaceScene(scene);
    frames(1);
    const auto bursts = [] {
        return nodes([](const json& n) { return n["type"] == "ParticleSystem"; });
    };

    particles->ResetParticle(false, {100, 200}, 0.5f, true);
    wait(0.25);
    particles->ResetParticle(true, {300, 400}, 0.5f, false);
    wait(0.2);
    EXPECT_TRUE(bursts().empty());
    // 15, 12 and 3 frames make the 30 of the first delay. The second request would have been due
    // at 0.75 s on its own.
    wait(0.05); // 0.5 s after the first request
    ASSERT_EQ(bursts().size(), 1u);
    json burst = bursts()[0];
    EXPECT_EQ(burst["texture"], "PhaseCompleteParticle.plist");
    // The second request passed {300, 400}, but with true as first argument the burst sits at the
    // window's centre.
    EXPECT_EQ(burst["position"], json::array({384, 512}));
    EXPECT_EQ(burst["z"], 9990);
    EXPECT_EQ(effectsPlayed("particle.mp3"), 0);
    wait(1.0);
    EXPECT_EQ(bursts().size(), 1u);

    // Bursts stay; a new one joins them, with its sound.
    particles->ResetParticle(false, {100, 200}, 0, true);
    frames(1);
    ASSERT_EQ(bursts().size(), 2u);
    burst = bursts()[1];
    EXPECT_EQ(burst["texture"], "eventPartical1.plist");
    EXPECT_EQ(burst["position"], json::array({100, 200}));
    EXPECT_EQ(burst["z"], 10000);
    EXPECT_EQ(effectsPlayed("particleSound.mp3"), 1);
}

} // namespace
