/*
 * Checks how time is shared out among interval actions, sequences, spawns, repeats and easings.
 * Frames of 1/60 s are counted so that one assertion sits on the last frame before an end and the
 * next on the end itself. Time left over when a part or round finishes must pass on to the
 * following one, otherwise long repeats drift. Final values are compared exactly where an action
 * is meant to land on its target.
 */
#include "ActionTestFixture.h"

#include <string>
#include <vector>

namespace eng::test {
namespace {

TEST_F(ActionTest, IntervalActionEndsOnItsFrameAtItsExactEndValue) {
    auto node = addNode();
    node->setPosition(10, 20);
    node->runAction(act::moveTo(0.5f, {40, 80}));
    // 0.5 s is 30 frames, so the action must still be running after 29, at x 39.
    frames(29);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    EXPECT_NEAR(node->position().x, 10 + 30 * 29 / 30.0f, 1e-3);
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_EQ(node->position(), Vec2(40, 80));
}

TEST_F(ActionTest, FirstFrameAdvancesByItsWholeDt) {
    auto node = addNode();
    node->runAction(act::moveBy(1.0f, {60, 0}));
    // The frame in which an action starts already counts in full; it is not spent on setting the
    // start value.
    frames(1);
    EXPECT_NEAR(node->position().x, 1.0f, 1e-4);
}

TEST_F(ActionTest, SequenceHandsTheRestOfTheFrameToTheNextPart) {
    auto node = addNode();
    node->runAction(act::sequence({act::moveBy(0.5f, {30, 0}), act::moveBy(0.5f, {0, 30})}));
    frames(31);
    EXPECT_EQ(node->position().x, 30);
    // One frame into the second half: 1/30 of its way, not 0.
    EXPECT_NEAR(node->position().y, 1.0f, 1e-3);
    frames(28);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_EQ(node->position(), Vec2(30, 30));
}

TEST_F(ActionTest, SequenceOfInstantActionsCompletesInOneStepInOrder) {
    auto node = addNode();
    std::vector<std::string> seen;
    node->runAction(act::sequence({
        act::call([&] { seen.push_back("first"); }),
        act::place({5, 6}),
        act::callWithNode([&](Node* n) {
            seen.push_back("placed at " + std::to_string(static_cast<int>(n->position().x)));
        }),
        act::hide(),
        act::sequence({act::call([&] { seen.push_back("nested"); })}),
        act::callWithNodeAndValue([&](Node*, int v) { seen.push_back(std::to_string(v)); }, 7),
    }));
    // Parts without duration use up no time, so one tick walks through all of them, the nested
    // sequence included. The second callback already sees the x of 5 that the part before it
    // placed.
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "placed at 5", "nested", "7"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, InstantPartBetweenIntervalsSeesTheExactEndOfTheFirst) {
    auto node = addNode();
    // Starts at a point the node never visits, so the comparison below cannot pass unless the
    // callback has run.
    Vec2 seenAt{-1, -1};
    int calls = 0;
    node->runAction(act::sequence({act::moveTo(0.25f, {7, 9}), act::callWithNode([&](Node* n) {
                                       seenAt = n->position();
                                       ++calls;
                                   }),
                                   act::delay(0.25f)}));
    // The move takes 15 frames: the callback must not come at 14, and at 15 it must find the node
    // on the exact target.
    frames(14);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenAt, Vec2(7, 9));
    frames(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, SequenceDrivenBackwardsWindsItsPartsBack) {
    // What an easing that swings back over a part boundary does to a sequence.
    auto node = addNode();
    int calls = 0;
    const Ptr<FiniteTimeAction> seq = act::sequence(
        {act::moveTo(0.5f, {10, 0}), act::call([&] { ++calls; }), act::fadeTo(0.5f, 0)});
    // No manager is involved: the test starts the sequence, sets its progress as a fraction of the
    // whole, and stops it by itself.
    seq->startWithTarget(node.get());
    // At 0.75 the move is complete, the call has run and the fade is half done, from 255 to about
    // 128.
    seq->update(0.75f);
    EXPECT_EQ(node->position().x, 10);
    EXPECT_NEAR(node->opacity(), 128, 1);
    // Going back to 0.25 has to undo the fade entirely before the move is set to its own halfway
    // point, 5. Otherwise the opacity would stay near 128.
    seq->update(0.25f);
    EXPECT_NEAR(node->position().x, 5, 1e-4);
    EXPECT_EQ(node->opacity(), 255);
    seq->update(1);
    EXPECT_EQ(node->position().x, 10);
    EXPECT_EQ(node->opacity(), 0);
    // The second pass over the boundary does not run the call again.
    EXPECT_EQ(calls, 1);
    seq->stop();
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestPart) {
    auto node = addNode();
    node->runAction(act::spawn({act::moveTo(0.5f, {30, 0}), act::fadeTo(1.0f, 0)}));
    // The shorter move ends at frame 30 and holds its value while the fade keeps the spawn alive
    // until frame 60.
    frames(30);
    EXPECT_EQ(node->position().x, 30);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(30);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, RepeatRunsItsRoundsBackToBackAndEndsExactly) {
    auto node = addNode();
    // The title's wiggle: three times (-5, +10, -5) comes back to where it started.
    node->runAction(act::repeat(
        act::sequence({act::rotateBy(0.1f, -5), act::rotateBy(0.2f, 10), act::rotateBy(0.1f, -5)}),
        3));
    frames(6);
    EXPECT_NEAR(node->rotation(), -5, 1e-3);
    // One round is 0.4 s, or 24 frames, so three rounds end at frame 72 = 6 + 65 + 1.
    frames(65);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_EQ(node->rotation(), 0);

    // Rounds of a By action build on each other.
    auto grower = addNode();
    grower->runAction(act::repeat(act::scaleBy(0.1f, 2), 3));
    // Each round takes 6 frames and starts from the scale the last one left: 2, 4, 8.
    frames(18);
    EXPECT_EQ(grower->scaleX(), 8);
}

TEST_F(ActionTest, RepeatForeverCarriesTheOvershootAndDoesNotDrift) {
    auto node = addNode();
    int rounds = 0;
    node->runAction(
        act::repeatForever(act::sequence({act::delay(0.25f), act::call([&] { ++rounds; })})));
    // 0.1 s frames do not divide 0.25 s rounds: the rounds end at 0.3, 0.5, 0.8, 1.0, ...
    frames(3, 0.1f);
    EXPECT_EQ(rounds, 1);
    frames(2, 0.1f);
    EXPECT_EQ(rounds, 2);
    // 100 frames of 0.1 s make 10 s, which is 40 rounds of 0.25 s. If each round dropped its
    // overshoot it would take 3 frames, and only 33 would fit.
    frames(95, 0.1f);
    EXPECT_EQ(rounds, 40);
    EXPECT_EQ(node->numberOfRunningActions(), 1);

    auto pulse = addNode();
    int beats = 0;
    pulse->runAction(
        act::repeatForever(act::sequence({act::delay(0.2f), act::call([&] { ++beats; })})));
    // 60 s hold 300 rounds of 12 frames. Losing a single frame per round would leave only 276.
    frames(3600);
    EXPECT_EQ(beats, 300);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantActionRunsOneRoundPerFrame) {
    auto node = addNode();
    int rounds = 0;
    // A round without duration never uses up the frame's time, so the repeat has to stop after one
    // round per step instead of looping until the time is gone.
    node->runAction(act::repeatForever(act::call([&] { ++rounds; })));
    frames(5);
    EXPECT_EQ(rounds, 5);
}

TEST_F(ActionTest, EaseBackOutOvershootsAndEndsExactly) {
    auto node = addNode();
    node->setPosition(-201, 0);
    node->runAction(act::easeBackOut(act::moveTo(0.7f, {99, 0})));
    // Lies below the start of -201, so the first sample replaces it.
    float furthest = -1000;
    // 0.7 s is 42 frames; the loop stops one short of the end so that the last frame can be
    // checked separately.
    for (int i = 0; i < 41; ++i) {
        frames(1);
        furthest = std::max(furthest, node->position().x);
    }
    EXPECT_GT(furthest, 99 + 20);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_EQ(node->position().x, 99);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, ElasticInOutOfASequenceSwingsAndEndsExactly) {
    auto node = addNode();
    // The home button's press: down to 0.9 and back, springy, over one second.
    node->runAction(act::easeElasticInOut(
        act::sequence({act::scaleTo(0.5f, 0.9f), act::scaleTo(0.5f, 1.0f)}), 1.0f));
    float largest = 0, smallest = 2;
    for (int i = 0; i < 59; ++i) {
        frames(1);
        // An eased progress below zero drives the first scale-to past its own start, away from
        // 0.9, which is how the scale rises above 1.0.
        largest = std::max(largest, node->scaleX());
        smallest = std::min(smallest, node->scaleX());
        // The 30th frame is half the time, where the two scale-to parts meet at 0.9.
        if (i == 29) {
            EXPECT_NEAR(node->scaleX(), 0.9f, 1e-3);
        }
    }
    // The spring swings out of the start before it goes: above 1.0 early on.
    EXPECT_GT(largest, 1.0f);
    EXPECT_LT(smallest, 0.91f);
    frames(1);
    EXPECT_EQ(node->scaleX(), 1.0f);
    EXPECT_EQ(node->scaleY(), 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, ClonesRunIndependently) {
    auto a = addNode();
    auto b = addNode();
    const Ptr<Action> original = act::sequence({act::moveBy(0.1f, {6, 0}), act::hide()});
    a->runAction(original);
    frames(3);
    // The original is 3 frames into its run when it is cloned. The clone starts from the beginning
    // on its own node, so after 3 more frames the original is done and hidden while the clone is
    // at 3 of 6.
    b->runAction(original->clone());
    frames(3);
    EXPECT_EQ(a->position().x, 6);
    EXPECT_FALSE(a->isVisible());
    EXPECT_NEAR(b->position().x, 3, 1e-4);
    EXPECT_TRUE(b->isVisible());
}

} // namespace
} // namespace eng::test
