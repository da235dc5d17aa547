/*
 * Checks what the rule installed by the fixture does to scenes as the director changes them. An
 * incoming scene takes the stored Scale_Ratio as vertical scale and hangs from
 * SceneAnchor::kAnchor; a replaced one is stopped and set back to full height. Tests write the
 * ratio, hand a scene over and, after replacing or pushing, run a frame so that the change has
 * happened before they look.
 */
#include "RoundFadeTransition.h"
#include "RulesFixture.h"
#include "SceneAnchor.h"
#include "action/Actions.h"
#include "scene/Scene.h"

namespace {

using SceneChangeRuleTest = RulesFixture;

TEST_F(SceneChangeRuleTest, TheFirstSceneTakesTheStoredRatioHangingFromItsTop) {
    store().setFloat("Scale_Ratio", 0.91f);
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    director().runWithScene(scene);

    EXPECT_EQ(scene->scaleX(), 1.0f);
    EXPECT_EQ(scene->scaleY(), 0.91f);
    EXPECT_EQ(scene->anchorPoint(), SceneAnchor::kAnchor);
    EXPECT_FALSE(scene->anchorPlacesPosition());
    // Shrunk towards the top edge: the band at the bottom is free.
    const eng::Vec2 top = scene->toWorldSpace({0, 1024});
    const eng::Vec2 bottom = scene->toWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(top.y, 1024.0f);
    // 0.91 x 1024 = 931.84 is left of the height, so the bottom edge rises to 92.16.
    EXPECT_NEAR(bottom.y, 1024.0f * 0.09f, 1e-3);
}

TEST_F(SceneChangeRuleTest, WithNoRatioStoredScenesKeepTheirFullSize) {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    director().runWithScene(scene);
    EXPECT_EQ(scene->scaleY(), 1.0f);
}

TEST_F(SceneChangeRuleTest, ReplacingStopsTheOldSceneAndGivesItsHeightBack) {
    store().setFloat("Scale_Ratio", 1.0f);
    eng::Ptr<eng::Scene> old = eng::Scene::create();
    director().runWithScene(old);
    // A banner report half done: the old scene is on its way to 0.8.
    store().setFloat("Scale_Ratio", 0.8f);
    old->runAction(eng::act::scaleTo(0.5f, 1.0f, 0.8f));
    old->runAction(eng::act::moveBy(2.0f, {10, 0}));
    // Ten frames are 0.17 s, so both actions are still under way when the scene is replaced.
    frames(10);
    ASSERT_LT(old->scaleY(), 1.0f);

    eng::Ptr<eng::Scene> next = eng::Scene::create();
    // A scale of its own that the rule has to overwrite.
    next->setScaleY(0.3f);
    director().replaceScene(next);
    frames(1);

    EXPECT_EQ(director().runningScene(), next.get());
    EXPECT_EQ(old->numberOfRunningActions(), 0);
    EXPECT_EQ(old->scaleY(), 1.0f);
    EXPECT_EQ(next->scaleY(), 0.8f);
    EXPECT_EQ(next->anchorPoint(), SceneAnchor::kAnchor);
}

TEST_F(SceneChangeRuleTest, PushingLeavesTheSceneBelowAsItIs) {
    store().setFloat("Scale_Ratio", 0.9f);
    eng::Ptr<eng::Scene> below = eng::Scene::create();
    director().runWithScene(below);
    // 0.5 is neither full height nor the stored ratio, so a reset and a second scaling would both
    // show.
    below->setScaleY(0.5f);

    eng::Ptr<eng::Scene> pushed = eng::Scene::create();
    director().pushScene(pushed);
    frames(1);
    EXPECT_EQ(below->scaleY(), 0.5f);
    EXPECT_EQ(pushed->scaleY(), 0.9f);
}

TEST_F(SceneChangeRuleTest, ATransitionAndTheSceneItInstallsBothTakeTheRatio) {
    store().setFloat("Scale_Ratio", 0.91f);
    eng::Ptr<eng::Scene> old = eng::Scene::create();
    director().runWithScene(old);
    eng::Ptr<eng::Scene> next = eng::Scene::create();
    auto transition = RoundFadeTransition::create(1.0f, next);
    director().replaceScene(transition);
    frames(1);
    ASSERT_EQ(director().runningScene(), transition.get());
    EXPECT_EQ(transition->scaleY(), 0.91f);
    // Scaled as well, the old scene would shrink twice: 0.91 x 0.91 = 0.83.
    EXPECT_EQ(old->scaleY(), 1.0f) << "inside the transition the old screen is full height";

    // Covers the remaining 59 frames and the hand-over.
    frames(70);
    ASSERT_EQ(director().runningScene(), next.get());
    EXPECT_EQ(next->scaleY(), 0.91f);
    EXPECT_EQ(next->anchorPoint(), SceneAnchor::kAnchor);
    EXPECT_EQ(transition->scaleY(), 1.0f) << "the finished transition was replaced";
}

} // namespace
