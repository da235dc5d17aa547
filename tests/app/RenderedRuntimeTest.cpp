/*
 * Draws real frames through the runtime into an offscreen GL context and compares a centre pixel
 * before and after that context is replaced. The context has to exist before the runtime starts
 * and must outlive it, because the renderer holds GL objects in it.
 */
#include "GameFixture.h"
#include "platform/NotificationCenter.h"
#include "render/HeadlessContext.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <gmock/gmock.h>

namespace {

using RenderedRuntime = GameFixture;

// The game drawing through the runtime, before and after its GL context is replaced.
TEST_F(RenderedRuntime, DrawsEveryFrameAndAgainAfterTheContextWasReplaced) {
    std::string error;
    auto context = eng::HeadlessContext::create(64, 64, error);
    ASSERT_NE(context, nullptr) << error;

    GameRuntime::Setup setup;
    setup.frameWidth = 64;
    setup.frameHeight = 64;
    setup.settingsPath = settingsPath();
    setup.writablePath = (folder_ / "writable").string();
    setup.searchPaths = {std::string(VANTRELLE_TEST_DATA) + "/app"};
    setup.echoLog = false;
    setup.render = true;
    GameRuntime::start(setup);

    // A white picture over the whole design area.
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<eng::Sprite> dot = eng::Sprite::create("white_dot.png");
    // A picture that failed to load would have width 0, and the scale below divides by it.
    ASSERT_GT(dot->contentSize().width, 0);
    dot->setPosition(384, 512);
    // Scales the picture to 2000 units wide. Centred on x = 384 it spans -616 to 1384, well past
    // both edges of the 768-wide design area.
    dot->setScale(2000.0f / dot->contentSize().width);
    scene->addChild(dot);
    eng::Director::instance().replaceScene(scene);
    frames(1);
    const auto centre = [&] {
        const eng::Image image = context->readPixels();
        // Four bytes a pixel: row 32, column 32 of a 64-wide image starts at byte 8320. The alpha
        // byte is left out.
        const std::size_t at = (32 * 64 + 32) * 4;
        return std::vector<int>(image.rgba.begin() + at, image.rgba.begin() + at + 3);
    };
    const std::vector<int> drawn = centre();
    EXPECT_THAT(drawn, ::testing::Not(::testing::ElementsAre(0, 0, 0)));

    // An ASSERT inside the lambda leaves only the lambda, so the test goes on to the pixel check
    // even if recreation fails.
    GameRuntime::surfaceRecreated([&] { ASSERT_TRUE(context->recreate(error)) << error; });
    frames(1);
    EXPECT_EQ(centre(), drawn);
    EXPECT_THAT(eng::NotificationCenter::instance().posted(),
                ::testing::ElementsAre("event_come_to_foreground"));
    // TearDown would stop the game too, but only after the local context has been destroyed.
    GameRuntime::stop(); // the renderer goes while its context is current
}

} // namespace
