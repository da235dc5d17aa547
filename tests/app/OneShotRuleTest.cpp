#include "GameFixture.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "time/Director.h"

namespace {

using OneShotRule = GameFixture;

// A screen's quiet start: input comes on after a delay, and a later request for the same
// callback while it is pending does not move it.
TEST_F(OneShotRule, ARepeatedRequestKeepsTheFirstTime) {
    launch();
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    eng::Ptr<eng::Layer> screen = eng::Layer::create();
    scene->addChild(screen);
    eng::Director::instance().replaceScene(scene);
    frames(1);

    int enabledAtFrame = -1;
    int frame = 0;
    auto enable = [&] {
        screen->setTouchEnabled(true);
        enabledAtFrame = frame;
    };
    screen->scheduleOnce("TouchEnable", 2.0f, enable);
    for (frame = 1; frame <= 300; ++frame) {
        if (frame == 60) {
            screen->scheduleOnce("TouchEnable", 3.0f, enable); // would be 4.0 s
        }
        GameRuntime::frame();
    }
    EXPECT_EQ(enabledAtFrame, 120);
    EXPECT_TRUE(screen->isTouchEnabled());

    // Cancelling all of a screen's callbacks drops a pending one.
    screen->scheduleOnce("TouchEnable", 1.0f, [&] { enabledAtFrame = -2; });
    screen->unscheduleAllCallbacks();
    frames(120);
    EXPECT_EQ(enabledAtFrame, 120);
}

} // namespace
