/*
 * Steps a one-second round-fade between two empty scenes frame by frame and checks the mask's
 * scale, which scene is visible and the final hand-over. SetUp spends one frame, in which the
 * director takes on the transition and the mask's action makes its first step; the frame counts in
 * the tests start from there.
 */
#include "RoundFadeTransition.h"
#include "RulesFixture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

class RoundFadeTransitionTest : public RulesFixture {
  protected:
    void SetUp() override {
        RulesFixture::SetUp();
        store().setFloat("Scale_Ratio", 1.0f);
        director().runWithScene(outgoing);
        transition = RoundFadeTransition::create(1.0f, incoming);
        director().replaceScene(transition);
        frames(1); // hand-over: the transition runs from here
    }

    // Looked up afresh on each call, so it gives null once the transition has let go of the mask.
    eng::Node* mask() const { return transition->childByTag(RoundFadeTransition::kMaskTag); }

    eng::Ptr<eng::Scene> outgoing = eng::Scene::create();
    eng::Ptr<eng::Scene> incoming = eng::Scene::create();
    eng::Ptr<RoundFadeTransition> transition;
};

TEST_F(RoundFadeTransitionTest, StartsWithTheMaskFarOutAboveBothScenes) {
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->zOrder(), 2);
    EXPECT_EQ(mask()->position(), eng::Vec2(384, 512));
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(mask())->fileName(), RoundFadeTransition::kMaskImage);
    EXPECT_FALSE(incoming->isVisible());
    EXPECT_TRUE(outgoing->isVisible());
    EXPECT_EQ(transition->kind(), "round-fade");
}

TEST_F(RoundFadeTransitionTest, ShrinksSwapsAtTheMiddleGrowsAndInstallsTheIncomingScene) {
    // The mask's action took its first step in the hand-over frame.
    frames(28);
    EXPECT_GT(mask()->scaleX(), 1.0f);
    EXPECT_FALSE(transition->hasSwapped());
    EXPECT_FALSE(incoming->isVisible());

    // 1 + 28 + 1 steps of 1/60 s make up the half second.
    frames(1); // 0.5 s: the mask is smallest and the screens swap
    EXPECT_EQ(mask()->scaleX(), 1.0f);
    EXPECT_TRUE(transition->hasSwapped());
    EXPECT_TRUE(incoming->isVisible());
    EXPECT_FALSE(outgoing->isVisible());

    frames(30); // 1.0 s: back out at 17 and done
    EXPECT_EQ(mask()->scaleX(), RoundFadeTransition::kMaskFarScale);
    EXPECT_TRUE(transition->isFinished());
    // The finished transition needs one more frame before the director runs the incoming scene.
    frames(1);
    EXPECT_EQ(director().runningScene(), incoming.get());
    EXPECT_EQ(mask(), nullptr) << "the mask leaves with the transition";
    EXPECT_TRUE(incoming->isVisible());
}

TEST_F(RoundFadeTransitionTest, AMissingMaskPictureIsLoggedAndTheTransitionStillRuns) {
    // The rules suite has no asset pack on its search path.
    EXPECT_NE(std::find(log_.lines().begin(), log_.lines().end(),
                        std::string("missing file: ") + RoundFadeTransition::kMaskImage),
              log_.lines().end());
    // 59 frames finish the second begun in SetUp and one hands over; the rest is slack.
    frames(62);
    EXPECT_EQ(director().runningScene(), incoming.get());
}

} // namespace
