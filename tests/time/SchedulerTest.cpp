/*
 * Drives timers attached to scene nodes and checks when their callbacks run and when they stop.
 * The set-up puts one node in a running scene; each test then registers callbacks under string
 * keys, steps time with frames() and compares counters or recorded values. The later tests change
 * the set of timers from inside a callback, or let a node lose its last reference while the
 * scheduler still has work for it.
 */
#include "../scene/EngineFixture.h"

#include "time/Scheduler.h"

namespace eng::test {
namespace {

class SchedulerTest : public EngineFixture {
  protected:
    void SetUp() override {
        // The base set-up has to come first, because runScene() belongs to that fixture.
        EngineFixture::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    // A plain pointer that keeps nothing alive, unlike node below, which some tests reset so that
    // the scene alone owns the node.
    Scene* scene = nullptr;
    Ptr<Node> node;
};

TEST_F(SchedulerTest, OneShotRequestedAgainWhilePendingKeepsItsFirstTime) {
    std::vector<std::uint64_t> firedAt;
    auto record = [&] { firedAt.push_back(director().frameCount()); };
    node->scheduleOnce("enable", 2.0f, record);
    frames(30);
    // Neither the later time nor the earlier one replaces the pending 2.0 s request, so a single
    // firing is expected.
    node->scheduleOnce("enable", 3.0f, record);
    node->scheduleOnce("enable", 0.1f, record);
    frames(300);
    // 2.0 s of 1/60 s frames: the 120th tick, numbered 119 from 0.
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{119}));

    // Once fired it is no longer pending: a new request arms it afresh.
    node->scheduleOnce("enable", 0.5f, record);
    EXPECT_TRUE(node->isScheduled("enable"));
    // 330 frames have run by now, and 0.5 s is 30 ticks, so the firing falls in frame 330 + 30 - 1
    // = 359.
    frames(30);
    EXPECT_EQ(firedAt, (std::vector<std::uint64_t>{119, 359}));
    EXPECT_FALSE(node->isScheduled("enable"));
}

TEST_F(SchedulerTest, RequestingAPendingKeyChangesOnlyItsInterval) {
    int first = 0, second = 0;
    node->schedule("pulse", 0.5f, [&](float) { ++first; });
    // The second request passes on its interval but its callback is dropped: 60 frames are 1 s, so
    // first runs 1 / 0.25 = 4 times and second stays at 0.
    node->schedule("pulse", 0.25f, [&](float) { ++second; });
    frames(60);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 0);

    // A one-shot request for a repeating key sets its interval to zero: every frame.
    node->scheduleOnce("pulse", 5.0f, [&] { ++second; });
    // With the interval at zero the original callback runs in each of the 10 frames, taking first
    // from 4 to 14. It also shows the timer stays a repeating one.
    frames(10);
    EXPECT_EQ(first, 14);
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, RepeatingTimersUpdatesAndCancelling) {
    std::vector<float> gaps;
    int ticks = 0, updates = 0;
    struct Updating : Node {
        int* count;
        explicit Updating(int* c) : count(c) {}
        void update(float) override { ++*count; }
    };
    Ptr<Node> updating = make<Updating>(&updates);
    scene->addChild(updating);
    updating->scheduleUpdate();
    node->schedule("gap", 0.1f, [&](float dt) { gaps.push_back(dt); });
    node->schedule("tick", 0, [&](float) { ++ticks; });
    // 0.1 s is six frames, so "gap" fires at ticks 6 and 12, while the zero-interval timer and
    // update() run in all 13 frames.
    frames(13);
    // An ASSERT, so the test stops here instead of reading gaps[0] from an empty vector.
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_NEAR(gaps[0], 0.1f, 1e-4f);
    EXPECT_EQ(ticks, 13);
    EXPECT_EQ(updates, 13);

    node->unschedule("tick");
    updating->unscheduleUpdate();
    // This makes 19 frames in all, which takes "gap" past its third firing at tick 18; the two
    // cancelled counters must stand still.
    frames(6);
    EXPECT_EQ(ticks, 13);
    EXPECT_EQ(updates, 13);
    EXPECT_EQ(gaps.size(), 3u);

    node->unscheduleAllCallbacks();
    EXPECT_FALSE(node->isScheduled("gap"));
    frames(20);
    EXPECT_EQ(gaps.size(), 3u);
}

TEST_F(SchedulerTest, CallbacksMayCancelAndAddTimersMidFrame) {
    std::vector<std::string> order;
    Ptr<Node> other = Node::create();
    scene->addChild(other);
    // All three timers are due in the same frame. The first one cancels the other two before their
    // turn, and what it adds must wait for the next frame.
    node->scheduleOnce("first", 0, [&] {
        order.push_back("first");
        other->unscheduleAllCallbacks();
        node->unschedule("self-cancelling");
        node->scheduleOnce("added", 0, [&] { order.push_back("added"); });
    });
    other->scheduleOnce("cancelled", 0, [&] { order.push_back("cancelled"); });
    node->schedule("self-cancelling", 0, [&](float) { order.push_back("self-cancelling"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST_F(SchedulerTest, DroppingACallbackThatHoldsTheLastReferenceToATimedNodeIsSafe) {
    int fired = 0;
    Ptr<Node> held = Node::create();
    scene->addChild(held);
    held->schedule("own", 0, [&](float) { ++fired; });
    // The node leaves the scene with its timer still registered. After held is cleared below, the
    // copy captured by the "holder" callback is the last reference.
    held->removeFromParent(false);
    node->scheduleOnce("holder", 10, [held] { held->setPosition(1, 1); });
    held = nullptr;
    // Cancelling the holder destroys the node, whose destructor cancels its own timer.
    node->unschedule("holder");
    frames(2);
    EXPECT_EQ(fired, 0);
    // Shows that the scheduler still accepts and runs timers after a cancel that led to another
    // cancel inside it.
    node->scheduleOnce("next", 0, [&] { ++fired; });
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, ATimerCancellingItselfInItsOwnCallbackIsSafe) {
    int fired = 0;
    node->schedule("once-only", 0, [&](float) {
        ++fired;
        node->unschedule("once-only");
    });
    // Three frames give a zero-interval timer three chances to run; only the first may count.
    frames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, ANodeRemovingItselfFromItsOwnTimerIsFreedAfterTheCall) {
    int laterFired = 0;
    Node* raw = node.get();
    raw->scheduleOnce("leave", 0, [raw] {
        raw->removeFromParent(true);
        // Still alive here: the scheduler holds it for the length of the call.
        raw->setPosition(1, 1);
    });
    raw->scheduleOnce("later", 0, [&] { ++laterFired; });
    // From here the scene holds the reference that keeps the node alive, so removeFromParent(true)
    // in the callback gives that up too. "later" is due in the same frame and must not run.
    node = nullptr;
    frames(2);
    EXPECT_EQ(laterFired, 0);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(SchedulerTest, ReplacingTheSceneFromATimerStopsTheOldScenesTimersAtTheHandOver) {
    int oldFired = 0;
    Ptr<Scene> next = Scene::create();
    Node* raw = node.get();
    raw->scheduleOnce("go", 0, [raw, &next] {
        Director::instance().replaceScene(next);
        raw->removeFromParent(true);
    });
    // This reference outlives the scene change, so the timer has to stop because of the hand-over
    // and not because its node was destroyed.
    Ptr<Node> old = Node::create();
    scene->addChild(old);
    old->schedule("old", 0, [&](float) { ++oldFired; });
    node = nullptr;
    frames(1);
    EXPECT_EQ(oldFired, 1);
    // replaceScene() takes effect after the frame's timers: "old" still ran once in this frame and
    // the old scene is still the running one.
    EXPECT_EQ(director().runningScene(), scene);
    frames(3);
    EXPECT_EQ(director().runningScene(), next.get());
    EXPECT_EQ(oldFired, 1);
}

} // namespace
} // namespace eng::test
