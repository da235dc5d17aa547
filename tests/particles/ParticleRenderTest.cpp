/*
 * Renders a particle system into a headless GL frame and compares whole pictures byte by byte. A
 * frame depends on the process-wide random source, so each run reseeds it, builds a new system and
 * steps it by hand before drawing.
 */
#include "../render/RenderFixture.h"

#include "io/FileUtils.h"
#include "io/TextureCache.h"
#include "platform/Random.h"
#include "scene/ParticleSystem.h"

namespace eng::test {
namespace {

class ParticleRenderTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        FileUtils::instance().setSearchPaths({VANTRELLE_TEST_DATA "/anim"});
    }
    void TearDown() override {
        FileUtils::instance().setSearchPaths({});
        TextureCache::instance().clear();
        RenderFixture::TearDown();
    }
    Image seededFrame(std::uint32_t seed) {
        // The seed has to be set before the system exists and updates, since its particles draw
        // from this shared source.
        Random::instance().seed(seed);
        Ptr<Node> root = Node::create();
        Ptr<ParticleSystem> system = ParticleSystem::create("fountain.plist");
        system->setPosition(384, 512);
        system->setScale(3);
        root->addChild(system);
        // Forty fixed steps advance the system by two thirds of a second without any real clock,
        // so runs match exactly.
        for (int i = 0; i < 40; ++i) {
            system->update(1.0f / 60.0f);
        }
        return frame(*root);
    }
};

TEST_F(ParticleRenderTest, TheSameSeedDrawsTheSamePixelsInOneDrawCall) {
    renderer_->resetStats();
    const Image first = seededFrame(5);
    // The particles of a system are one run of quads: one draw call.
    EXPECT_GT(renderer_->stats().quads, 1);
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    const Image black = frame(*Node::create());
    ASSERT_NE(first.rgba, black.rgba); // particles were drawn at all
    EXPECT_EQ(first.rgba, seededFrame(5).rgba);
    EXPECT_NE(first.rgba, seededFrame(6).rgba);
}

} // namespace
} // namespace eng::test
