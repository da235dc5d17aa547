/*
 * Loads particle files from the test data and checks what the resulting systems emit, draw and
 * log. The fixture points the shared file search path at that data, installs a recording log sink
 * and seeds the shared random source, then undoes the path and the sink after each test. Tests put
 * a system into a running scene, advance it by frames, and read back its quads through a recording
 * queue instead of a GL renderer. Loading errors are judged by the exact lines or line beginnings
 * that reach the sink.
 */
#include "../scene/EngineFixture.h"

#include "io/FileUtils.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scene/ParticleSystem.h"

#include <algorithm>

namespace eng::test {
namespace {

class ParticleSystemTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().setSearchPaths({VANTRELLE_TEST_DATA "/anim"});
        setLogSink(&log);
        Random::instance().seed(1);
    }
    void TearDown() override {
        // The sink is a member of the fixture, so it must be uninstalled before the fixture is
        // destroyed or later log calls would reach a dead object.
        setLogSink(nullptr);
        FileUtils::instance().setSearchPaths({});
        EngineFixture::TearDown();
    }
    // Counts lines equal to the whole text, so a message with anything added to it does not count.
    std::size_t logged(const std::string& line) const {
        return std::size_t(std::count(log.lines().begin(), log.lines().end(), line));
    }
    // Uses the node's transform at the moment of the call, so two calls with no frame between them
    // differ only by what was changed on the node.
    static std::vector<RecordedQuad> drawn(const ParticleSystem& system) {
        RecordingQueue queue;
        system.draw(queue, system.nodeToWorld(), 255, {});
        return queue.quads;
    }
    RecordingLogSink log;
};

TEST_F(ParticleSystemTest, LoadsTheFileAndDrawsEachParticleAsAQuad) {
    Scene* scene = runScene();
    Ptr<ParticleSystem> system = ParticleSystem::create("fountain.plist");
    EXPECT_EQ(system->type(), NodeType::ParticleSystem);
    EXPECT_EQ(system->fileName(), "fountain.plist");
    EXPECT_EQ(system->position(), Vec2(160, 240)); // the file's source position
    ASSERT_NE(system->texture(), nullptr);
    EXPECT_EQ(system->texture()->name(), "dot.png");
    EXPECT_EQ(system->blendFunc(), (BlendFunc{770, 1}));
    EXPECT_EQ(system->emitter().config().maxParticles, 50);

    scene->addChild(system);
    frames(30); // updates run through the node's per-frame update
    ASSERT_GT(system->particleCount(), 0u);
    const auto quads = drawn(*system);
    ASSERT_EQ(quads.size(), system->particleCount());
    for (const RecordedQuad& q : quads) {
        EXPECT_EQ(q.texture, system->texture());
        EXPECT_EQ(q.blend, system->blendFunc());
    }
    // The quad is centred on its particle.
    const Particle& p = system->emitter().particles().front();
    // Quads come out in particle order, so the first quad belongs to the first particle.
    const QuadVertices& q = quads.front().quad;
    // Corners 0 and 3 are diagonal, so their midpoint is the quad's centre; a particle's position
    // is an offset that is added to the emission point (160, 240).
    expectNear((q.position[0] + q.position[3]) * 0.5f, Vec2(160, 240) + p.position, 1e-2f);
    // A square's diagonal is its side times the root of two: a particle of size 10 spans about
    // 14.14.
    EXPECT_NEAR(q.position[0].distance(q.position[3]), p.size * std::sqrt(2.0f), 1e-2f);
}

TEST_F(ParticleSystemTest, LiveParticlesStayWhereTheyWereEmittedWhenTheNodeMoves) {
    Scene* scene = runScene();
    Ptr<ParticleSystem> system = ParticleSystem::create("burst.plist");
    system->setScale(2);
    scene->addChild(system);
    frames(6);
    const std::size_t before = system->particleCount();
    ASSERT_GT(before, 0u);
    const Vec2 corner = drawn(*system).front().quad.position[0];
    system->setPosition(600, 900);
    // No frame runs between the move and this draw, so the particles have not aged and their
    // corners must match the earlier ones even though the node's transform is new.
    const auto after = drawn(*system);
    expectNear(after.front().quad.position[0], corner, 1e-2f);
    // New particles are born at the new place.
    frames(6);
    // New particles are appended, so the last one was born after the move; it keeps the node's
    // position at its birth as its origin.
    const Particle& newest = system->emitter().particles().back();
    expectNear(newest.emitOrigin, Vec2(600, 900));
}

TEST_F(ParticleSystemTest, TheSameSeedDrawsTheSameFrame) {
    // One complete run from seed to quads. Both runs must go through the same steps, because every
    // extra draw from the shared source would shift the ones after it.
    auto run = [&] {
        Random::instance().seed(99);
        Scene* scene = runScene();
        Ptr<ParticleSystem> system = ParticleSystem::create("fountain.plist");
        scene->addChild(system);
        frames(45);
        std::vector<Vec2> corners;
        std::vector<Color4> colours;
        for (const RecordedQuad& q : drawn(*system)) {
            // Copies the quad's four corners; the colours go to a second list so that the pair
            // compares everything at once, with exact float equality.
            corners.insert(corners.end(), q.quad.position, q.quad.position + 4);
            colours.push_back(q.quad.color);
        }
        // Gives the second run a freshly reset director to build its scene on.
        director().reset();
        return std::make_pair(corners, colours);
    };
    const auto first = run();
    // Two empty runs would also compare equal, so something must have been drawn.
    ASSERT_FALSE(first.first.empty());
    EXPECT_EQ(first, run());
}

TEST_F(ParticleSystemTest, ResetRestartsAFinishedBurst) {
    Scene* scene = runScene();
    Ptr<ParticleSystem> system = ParticleSystem::create("burst.plist");
    scene->addChild(system);
    // Long enough for the burst to stop emitting and for its last particle to die.
    frames(120);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0u);
    system->resetSystem();
    frames(6);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->particleCount(), 0u);
    system->stopSystem();
    // Stopping takes effect at once, with no frame in between.
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemTest, AnEmbeddedPictureIsDecodedAndCached) {
    Ptr<ParticleSystem> system = ParticleSystem::create("embedded.plist");
    ASSERT_NE(system->texture(), nullptr);
    EXPECT_EQ(system->texture()->width(), 2);
    EXPECT_EQ(system->texture()->height(), 2);
    const auto& px = system->texture()->pixels();
    // The first four bytes are one RGBA texel, which proves that the embedded data was decoded and
    // not just its size read.
    EXPECT_EQ((std::vector<std::uint8_t>(px.begin(), px.begin() + 4)),
              (std::vector<std::uint8_t>{0, 128, 255, 255}));
    // The cache must hand back the very same texture under the picture's name, not an equal copy.
    EXPECT_EQ(TextureCache::instance().get("embedded_dot.png"), Ptr<Texture>(system->texture()));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ParticleSystemTest, BadFilesGiveEmptySafeSystems) {
    Scene* scene = runScene();
    Ptr<ParticleSystem> missing = ParticleSystem::create("nope.plist");
    // A missing file still yields a usable object that remembers its name; only the log tells of
    // the failure.
    EXPECT_EQ(logged("missing file: nope.plist"), 1u);
    EXPECT_EQ(missing->fileName(), "nope.plist");

    // A missing picture is logged once however many systems use it; counts are capped.
    Ptr<ParticleSystem> huge = ParticleSystem::create("huge.plist");
    Ptr<ParticleSystem> again = ParticleSystem::create("huge.plist");
    EXPECT_EQ(logged("missing file: nothere.png"), 1u);
    EXPECT_EQ(huge->emitter().config().maxParticles, ParticleConfig::kMaxParticles);

    Ptr<ParticleSystem> broken = ParticleSystem::create("broken_embedded.plist");
    EXPECT_EQ(broken->texture(), nullptr);
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const std::string& l) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; the decoder's own wording after it is left open.
        return l.rfind("broken_embedded.plist: broken_dot.png", 0) == 0;
    }));

    // A file that is no particle file at all: its fault is named, the system is empty.
    FileUtils::instance().setSearchPaths({VANTRELLE_TEST_DATA "/anim", VANTRELLE_TEST_DATA "/io"});
    Ptr<ParticleSystem> malformed = ParticleSystem::create("malformed.plist");
    Ptr<ParticleSystem> notADict = ParticleSystem::create("root_array.plist");
    EXPECT_EQ(logged("root_array.plist: the root value is not a dict"), 1u);
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const std::string& l) {
        return l.rfind("malformed.plist: malformed XML", 0) == 0;
    }));
    // With a limit of zero particles the system can never emit.
    EXPECT_EQ(malformed->emitter().config().maxParticles, 0);
    EXPECT_EQ(notADict->emitter().config().maxParticles, 0);

    for (Ptr<ParticleSystem> s : {missing, huge, broken, malformed, notADict}) {
        scene->addChild(s);
    }
    frames(30);
    EXPECT_EQ(missing->particleCount(), 0u);
    EXPECT_GT(huge->particleCount(), 0u); // it still runs, it only draws nothing
    for (Ptr<ParticleSystem> s : {missing, huge, broken, malformed, notADict}) {
        // The systems end up here by different routes: some have no particles, while the huge one
        // has live particles but no texture to draw them with.
        EXPECT_TRUE(drawn(*s).empty());
    }
}

} // namespace
} // namespace eng::test
