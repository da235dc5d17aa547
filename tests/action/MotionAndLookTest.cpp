/*
 * Checks the values that rotation, jump, scale, fade, tint and blink actions write to a node. Each
 * test sets a start value, runs an action and samples the node at frames chosen to hit a halfway
 * point, a peak or the end. Values along the way are mostly compared with a tolerance, while end
 * values must match exactly.
 */
#include "ActionTestFixture.h"

namespace eng::test {
namespace {

// Angles in degrees, with the rotation expected after half of the one-second turn. From 350 to 10
// the shorter way is +20, so halfway is 360; from 50 to 320 it is -90, so halfway is 5.
struct RotateCase {
    float from, to, halfway;
};

class RotateToTest : public ActionTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateToTest, TurnsTheShorterWayAndEndsAtTheTarget) {
    const RotateCase c = GetParam();
    auto node = addNode();
    node->setRotation(c.from);
    node->runAction(act::rotateTo(1.0f, c.to));
    frames(30);
    EXPECT_NEAR(node->rotation(), c.halfway, 1e-3);
    frames(30);
    // The turn from 350 arrives at 370, yet the node must end on the given 10, so the last step
    // writes the target itself.
    EXPECT_EQ(node->rotation(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(RotateCase{0, 90, 45}, RotateCase{350, 10, 360},
                                           RotateCase{10, 350, 0}, RotateCase{0, 270, -45},
                                           RotateCase{-170, 170, -180}, RotateCase{50, 320, 5},
                                           RotateCase{720, 0, 720}, RotateCase{-10, 10, 0}));

TEST_F(ActionTest, JumpHopsAlongTheLineAndLandsExactly) {
    auto node = addNode();
    node->setPosition(100, 50);
    // A hop in place, as the title does.
    node->runAction(act::jumpBy(1.0f, {0, 0}, 10, 1));
    // Half of a single hop is its peak: 50 + 10 = 60.
    frames(30);
    EXPECT_NEAR(node->position().y, 60, 1e-3);
    frames(30);
    EXPECT_EQ(node->position(), Vec2(100, 50));

    node->runAction(act::jumpTo(1.0f, {140, 50}, 20, 2));
    // Two hops share 60 frames, so frame 15 is the first peak, a quarter of the way along x, and
    // frame 30 is the landing between the hops.
    frames(15);
    EXPECT_NEAR(node->position().x, 110, 1e-3);
    EXPECT_NEAR(node->position().y, 70, 1e-3);
    frames(15);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    frames(30);
    EXPECT_EQ(node->position(), Vec2(140, 50));

    // Lands on the very point even where start + (end - start) rounds elsewhere.
    node->setPosition(-2621.57153f, 0);
    node->runAction(act::jumpTo(0.5f, {13807, 0}, 5, 1));
    frames(30);
    EXPECT_EQ(node->position(), Vec2(13807, 0));
}

TEST_F(ActionTest, ScaleActionsWorkPerAxisFromTheCurrentScale) {
    auto node = addNode();
    node->setScale(1.5f, 2.0f);
    node->runAction(act::scaleBy(0.5f, 2));
    frames(30);
    EXPECT_EQ(node->scaleX(), 3.0f);
    EXPECT_EQ(node->scaleY(), 4.0f);
    // Mirrored while it pulses, as the settings panel's next button does.
    node->runAction(act::scaleTo(0.1f, -0.9f, 0.9f));
    frames(6);
    EXPECT_EQ(node->scaleX(), -0.9f);
    EXPECT_EQ(node->scaleY(), 0.9f);
    // A duration of zero reaches its target in a single frame.
    node->runAction(act::scaleTo(0, 0));
    frames(1);
    EXPECT_EQ(node->scaleX(), 0);
}

TEST_F(ActionTest, FadesAndTintsEndExactlyAndStayInRange) {
    auto node = addNode();
    node->runAction(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.25f)}));
    frames(30);
    EXPECT_EQ(node->opacity(), 0);
    frames(15);
    EXPECT_EQ(node->opacity(), 255);

    // An overshooting easing must not wrap a channel round to a small value.
    node->setOpacity(200);
    node->runAction(act::easeBackOut(act::fadeTo(0.5f, 255)));
    for (int i = 0; i < 30; ++i) {
        frames(1);
        EXPECT_GE(node->opacity(), 200);
    }
    EXPECT_EQ(node->opacity(), 255);

    node->runAction(act::sequence(
        {act::tintTo(0.3f, Color3{150, 150, 150}), act::tintTo(0.3f, Color3{255, 255, 255})}));
    frames(18);
    EXPECT_EQ(node->color(), (Color3{150, 150, 150}));
    frames(18);
    EXPECT_EQ(node->color(), (Color3{255, 255, 255}));
}

TEST_F(ActionTest, BlinkHidesForTheFirstHalfOfEachBlinkThenRestores) {
    auto node = addNode();
    // The hint hand's pattern: show, blink three times, hide.
    node->setVisible(false);
    // Each blink lasts 0.3 s, or 18 frames: hidden for 9, then shown for 9. Frame 20 is therefore
    // in the hidden half of the second blink and frame 53 in the shown half of the third. At frame
    // 54 the blink ends and hide runs in the same frame.
    node->runAction(act::sequence({act::show(), act::blink(0.9f, 3), act::hide()}));
    frames(1);
    EXPECT_FALSE(node->isVisible());
    frames(9);
    EXPECT_TRUE(node->isVisible());
    frames(10);
    EXPECT_FALSE(node->isVisible());
    frames(33);
    EXPECT_TRUE(node->isVisible());
    frames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0);

    // Stopped halfway through a blink, the node gets its visibility back.
    node->setVisible(true);
    node->runAction(act::blink(1.0f, 2));
    // One blink is 30 frames here, so frame 5 falls in its hidden half.
    frames(5);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

} // namespace
} // namespace eng::test
