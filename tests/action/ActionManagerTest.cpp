/*
 * Pins down how actions are started, counted, stopped and paused on nodes, and what may happen
 * while a callback is still being stepped. Most tests run actions on nodes in the fixture's scene
 * and advance them with frames(), so a duration of one second takes 60 steps. The callback tests
 * remove nodes, whole parent chains or the scene itself from inside a step; a flag set by each
 * ProbeNode's destructor shows when the memory went. The last test drives an ActionManager
 * directly through add, update, pause and clear.
 */
#include "ActionTestFixture.h"

#include "action/ActionManager.h"
#include "platform/Log.h"

#include <string>
#include <vector>

namespace eng::test {
namespace {

TEST_F(ActionTest, CountsActionsUntilTheyAreDoneOrStopped) {
    auto node = addNode();
    Action* move = node->runAction(act::moveBy(1.0f, {60, 0}));
    node->runAction(act::delay(0.5f));
    Action* tagged = node->runAction(act::repeatForever(act::rotateBy(1.0f, 90)));
    tagged->setTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 3);
    EXPECT_EQ(node->actionByTag(7), tagged);
    EXPECT_EQ(node->actionByTag(8), nullptr);

    // 30 frames are 0.5 s, so the delay has just ended while the move is halfway and the rotation
    // goes on: two remain.
    frames(30);
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    node->stopAction(move);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    const float x = node->position().x;
    frames(10);
    EXPECT_EQ(node->position().x, x) << "a stopped action was stepped again";

    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
    EXPECT_EQ(node->actionByTag(7), nullptr);
}

// The raw pointer from runAction does not keep the action alive. After 10 frames, about 0.17 s,
// the 0.1 s move is over, so stopAction gets a pointer it may compare but must not rely on being
// able to read. The delay must survive the call.
TEST_F(ActionTest, StoppingAnActionThatHasFinishedAndGoneIsHarmless) {
    auto node = addNode();
    Action* shortOne = node->runAction(act::moveBy(0.1f, {6, 0}));
    node->runAction(act::delay(1.0f));
    frames(10);
    node->stopAction(shortOne);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(ActionTest, RunningTheSameActionTwiceDoesNotStepItTwice) {
    auto node = addNode();
    // Held in a Ptr so that both calls below pass the very same object and not two equal ones.
    const Ptr<Action> move = act::moveBy(1.0f, {60, 0});
    RecordingLogSink log;
    setLogSink(&log);
    node->runAction(move);
    node->runAction(move);
    // The sink is a local object, so it is detached before it goes out of scope.
    setLogSink(nullptr);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"action is already running; run a clone of it instead"});
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    // At 60 units per second one frame moves the node by 1; an action registered twice would have
    // moved it by 2.
    EXPECT_NEAR(node->position().x, 1, 1e-4);
}

TEST_F(ActionTest, ActionAddedDuringAnUpdateStartsInTheNextOne) {
    auto node = addNode();
    // The call ends in its own step, so the count of 1 below is the move it added, still at x 0
    // because it gets no time from the frame that created it.
    node->runAction(act::call([&] { node->runAction(act::moveBy(1.0f, {60, 0})); }));
    frames(1);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_NEAR(node->position().x, 1, 1e-4);
}

TEST_F(ActionTest, LaterActionOnTheSamePropertyWins) {
    auto node = addNode();
    node->runAction(act::moveTo(0.3f, {0, 1}));
    node->runAction(act::moveTo(0.3f, {0, 35}));
    // 18 frames are 0.3 s, so both moves end in the same frame. They are stepped in the order they
    // were added, so the second writes its y of 35 over the first one's 1.
    frames(18);
    EXPECT_EQ(node->position(), Vec2(0, 35));
}

TEST_F(ActionTest, ActionsRemovedByAnEarlierStepAreNeverStepped) {
    auto first = addNode();
    auto second = addNode();
    std::vector<std::string> log;
    // This callback runs first and empties both nodes while the manager is in the middle of its
    // update. Neither the later action of the same node nor the one of the other node may run
    // afterwards, even though all three were due in this frame.
    first->runAction(act::call([&] {
        log.push_back("first");
        second->stopAllActions();
        first->stopAllActions();
    }));
    first->runAction(act::call([&] { log.push_back("first, later"); }));
    second->runAction(act::call([&] { log.push_back("second"); }));
    frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(first->numberOfRunningActions(), 0);
    EXPECT_EQ(second->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, CallBackStoppingItsSequenceEndsTheWalk) {
    auto node = addNode();
    std::vector<std::string> log;
    // The callback removes the very sequence that is calling it. The sequence has to notice this
    // before it enters the next part, or "after" would be logged and the node placed at (9, 9).
    node->runAction(act::sequence({
        act::call([&] {
            log.push_back("stop");
            node->stopAllActions();
        }),
        act::call([&] { log.push_back("after"); }),
        act::place({9, 9}),
    }));
    frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"stop"});
    EXPECT_EQ(node->position(), Vec2(0, 0));
}

TEST_F(ActionTest, CallBackRemovingItsOwnNodeIsSafe) {
    bool destroyed = false;
    Node* node = nullptr;
    {
        // The Ptr ends with this block, which leaves the scene as the node's only owner. Removing
        // the node then really destroys it, and the raw pointer is good only until that happens.
        auto probe = make<ProbeNode>(&destroyed);
        scene_->addChild(probe.get());
        node = probe.get();
    }
    int after = 0;
    node->runAction(act::sequence({
        act::delay(0.1f),
        act::callWithNode([&](Node* n) {
            n->removeFromParent();
            // Still alive until the call returns.
            EXPECT_FALSE(destroyed);
            n->setPosition(1, 1);
        }),
        act::call([&] { ++after; }),
    }));
    node->runAction(act::repeatForever(act::rotateBy(1.0f, 90)));
    // Six frames are the 0.1 s delay, so the callback runs in the last of them. The part after it
    // must not run, because its target is gone.
    frames(6);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene_->childCount(), 0u);
    // Further frames would step the endless rotation on a destroyed node if its entry had stayed
    // behind.
    frames(5);
}

// Removal with false leaves a node's actions registered, so they cannot count on the cleanup to
// take them away. With no other owner the node dies here at frame 9 (0.15 s), halfway through the
// 0.3 s fade, and the 30 frames after that run past the fade's end.
TEST_F(ActionTest, CallBackRemovingWithoutCleanupStillFreesTheNodeAndItsActions) {
    bool destroyed = false;
    {
        auto probe = make<ProbeNode>(&destroyed);
        scene_->addChild(probe.get());
        // A blob that fades while a second action takes it away, as paint blobs do.
        probe->runAction(act::sequence(
            {act::delay(0.15f), act::callWithNode([](Node* n) { n->removeFromParent(false); })}));
        probe->runAction(act::fadeOut(0.3f));
    }
    frames(9);
    EXPECT_TRUE(destroyed);
    frames(30);
}

TEST_F(ActionTest, CallBackDestroyingItsParentChainIsSafe) {
    bool grandparentGone = false, parentGone = false, childGone = false;
    Node* grandparent = nullptr;
    Node* child = nullptr;
    {
        auto g = make<ProbeNode>(&grandparentGone);
        auto p = make<ProbeNode>(&parentGone);
        auto c = make<ProbeNode>(&childGone);
        scene_->addChild(g.get());
        g->addChild(p.get());
        p->addChild(c.get());
        grandparent = g.get();
        child = c.get();
        // The parents run actions of their own, stepped after the child's in the same frame.
        p->runAction(act::moveBy(1.0f, {10, 0}));
        g->runAction(act::repeatForever(act::scaleTo(0.5f, 2)));
    }
    child->runAction(act::sequence({
        act::call([&] {
            // The scene is the only owner of the grandparent, which owns the parent, which owns
            // the child. This one call therefore releases the whole chain while the child's own
            // callback is still running, and the child must last until it returns.
            grandparent->removeFromParent();
            EXPECT_FALSE(childGone);
            child->setOpacity(3);
        }),
        act::moveBy(1.0f, {5, 5}),
    }));
    child->runAction(act::fadeOut(1.0f));
    frames(1);
    EXPECT_TRUE(grandparentGone);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
    frames(3);
}

TEST_F(ActionTest, CallBackReplacingTheSceneIsSafe) {
    bool destroyed = false;
    Node* node = nullptr;
    {
        auto probe = make<ProbeNode>(&destroyed);
        scene_->addChild(probe.get());
        node = probe.get();
    }
    node->runAction(act::repeatForever(
        act::sequence({act::delay(0.05f),
                       act::call([] { Director::instance().replaceScene(Scene::create()); })})));
    node->runAction(act::repeatForever(act::moveBy(0.1f, {1, 0})));
    // Without this the fixture would keep the old scene, and with it the node, alive after the
    // replacement. From here on the Director's reference is what holds the scene.
    scene_ = nullptr;
    frames(10);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionTest, ActionsPauseWhileTheNodeIsOutOfTheScene) {
    auto node = addNode();
    node->runAction(act::moveBy(1.0f, {60, 0}));
    frames(15);
    // Passing false keeps the action registered but paused: 15 of 60 units are done, the next 30
    // frames add nothing, and 45 frames after the return complete the distance.
    node->removeFromParent(false);
    frames(30);
    EXPECT_NEAR(node->position().x, 15, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    scene_->addChild(node.get());
    frames(45);
    EXPECT_EQ(node->position().x, 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0);

    // Run on a node that is not in the scene yet: waits for it to enter.
    auto later = Node::create();
    later->runAction(act::moveBy(0.5f, {30, 0}));
    frames(10);
    EXPECT_EQ(later->position().x, 0);
    scene_->addChild(later.get());
    // Exactly 0.5 s after entering, the full distance is covered, so the 10 frames spent outside
    // the scene used up none of the duration.
    frames(30);
    EXPECT_EQ(later->position().x, 30);
}

TEST_F(ActionTest, ActionsStandStillWhileTheDirectorIsPaused) {
    auto node = addNode();
    node->runAction(act::moveBy(1.0f, {60, 0}));
    frames(10);
    Director::instance().pause();
    frames(30);
    EXPECT_NEAR(node->position().x, 10, 1e-3);
    Director::instance().resume();
    // 10 frames before the pause and 50 after it make up the full second; the 30 ticks in between
    // do not count.
    frames(50);
    EXPECT_EQ(node->position().x, 60);
}

TEST_F(ActionTest, RemovingWithCleanupStopsTheSubtreesActions) {
    auto parent = addNode();
    auto child = addNode(parent.get());
    parent->runAction(act::moveBy(1.0f, {60, 0}));
    child->runAction(act::repeatForever(act::rotateBy(1.0f, 90)));
    frames(3);
    // Without an argument the removal also cleans up, and it reaches the children. The two local
    // Ptrs keep the nodes alive so that their counts can still be read.
    parent->removeFromParent();
    EXPECT_EQ(parent->numberOfRunningActions(), 0);
    EXPECT_EQ(child->numberOfRunningActions(), 0);
}

// The manager on its own, without the Director's loop.
TEST(ActionManagerAlone, StepsInOrderAndClearStopsEverything) {
    ActionManager manager;
    auto a = Node::create();
    auto b = Node::create();
    std::vector<std::string> order;
    manager.add(act::repeatForever(act::call([&] { order.push_back("a"); })), a.get(), false);
    manager.add(act::repeatForever(act::call([&] { order.push_back("b"); })), b.get(), false);
    manager.add(act::repeatForever(act::call([&] { order.push_back("a2"); })), a.get(), false);
    manager.update(kFrame);
    // Steps are grouped by target, in the order the targets were first added: "a2" was added after
    // "b" but runs with the other action of its node. An endless instant action does one round per
    // update, so each name appears once.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a2", "b"}));

    // Pausing works per target, so both actions of the other node go on.
    manager.pause(b.get());
    EXPECT_TRUE(manager.isPaused(b.get()));
    order.clear();
    manager.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a2"}));

    // Clearing also drops the actions of a paused target, as the second count shows.
    manager.clear();
    EXPECT_EQ(manager.count(a.get()), 0);
    EXPECT_EQ(manager.count(b.get()), 0);
    order.clear();
    manager.update(kFrame);
    EXPECT_TRUE(order.empty());
}

} // namespace
} // namespace eng::test
