#pragma once

// Shared by the scene, time and input suites: a fresh director with the game's design space,
// in-memory pictures and a render queue that keeps what it is given.

#include "io/Texture.h"
#include "io/TextureCache.h"
#include "render/RenderQueue.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::test {

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().reset();
        Director::instance().setFrameSize(768, 1024);
        Director::instance().setDesignResolution(768, 1024);
        TextureCache::instance().clear();
    }
    void TearDown() override {
        Director::instance().reset();
        TextureCache::instance().clear();
    }

    static Director& director() { return Director::instance(); }

    // A picture of the given size under `name` in the texture cache.
    static void addPicture(const std::string& name, int width, int height) {
        TextureCache::instance().put(
            name, make<Texture>(name, width, height,
                                std::vector<std::uint8_t>(std::size_t(width * height * 4), 255)));
    }

    // Runs a scene at once and returns it.
    static Scene* runScene() {
        Ptr<Scene> scene = Scene::create();
        director().runWithScene(scene);
        return scene.get();
    }

    static void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            director().tick(dt);
        }
    }
};

struct RecordedQuad {
    Texture* texture;
    QuadVertices quad;
    BlendFunc blend;
};

class RecordingQueue : public RenderQueue {
  public:
    void addQuad(Texture* texture, const QuadVertices& quad, BlendFunc blend) override {
        quads.push_back({texture, quad, blend});
    }
    void addCommand(std::function<void()>) override { ++commands; }

    std::vector<RecordedQuad> quads;
    int commands = 0;
};

inline void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void expectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.minX(), expected.minX(), tolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

} // namespace eng::test
