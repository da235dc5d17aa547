/*
 * Checks the order in which the director does its work in a frame and how it hands over from one
 * scene to another. Scene changes are requested first and take effect in a later tick, so the
 * tests ask, run some frames and then compare. JournalScene and UpdateRecorder write to the
 * fixture's journal, whose order of lines is the main evidence; the hand-over hook supplies the
 * rest. Frames are 1/60 s long, so 30 of them make half a second.
 */
#include "../scene/EngineFixture.h"

#include "action/Actions.h"
#include "scene/TransitionScene.h"

#include <thread>

namespace eng::test {
namespace {

// Writes its enters, exits and cleanups into a shared journal.
class JournalScene : public Scene {
  public:
    static Ptr<JournalScene> create(std::string name, std::vector<std::string>* journal) {
        return Ptr<JournalScene>(new JournalScene(std::move(name), journal));
    }
    void onEnter() override {
        // Written before the base call, so whatever that call sets off comes later in the journal.
        // The exit and cleanup below keep the same order.
        journal->push_back(name + " enter");
        Scene::onEnter();
    }
    void onExit() override {
        journal->push_back(name + " exit");
        Scene::onExit();
    }
    void cleanup() override {
        journal->push_back(name + " cleanup");
        Scene::cleanup();
    }

  private:
    JournalScene(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
    std::string name;
    // Not owned: the vector has to live longer than the scene.
    std::vector<std::string>* journal;
};

class DirectorTest : public EngineFixture {
  protected:
    // Outlives TearDown, where the scenes still running write their exit.
    std::vector<std::string> journal;
};

class UpdateRecorder : public Node {
  public:
    explicit UpdateRecorder(std::vector<std::string>* j) : journal(j) {}
    void update(float) override { journal->push_back("update"); }
    std::vector<std::string>* journal;
};

TEST_F(DirectorTest, FrameRunsPostedTasksHandOverTimersUpdatesThenActions) {
    director().runWithScene(Scene::create());
    Ptr<JournalScene> next = JournalScene::create("next", &journal);
    Ptr<Node> node = make<UpdateRecorder>(&journal);
    next->addChild(node);
    // All asked for before the next scene runs; paused until it enters.
    node->runAction(act::call([&] { journal.push_back("action"); }));
    node->scheduleUpdate();
    node->scheduleOnce("timer", 0, [&] { journal.push_back("timer"); });
    director().replaceScene(next);
    // Posted after the replacement was requested, yet expected first in the journal: posted tasks
    // run ahead of the hand-over.
    director().post([&] { journal.push_back("posted"); });
    EXPECT_TRUE(journal.empty());

    frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"posted", "next enter", "timer", "update", "action"}));
}

TEST_F(DirectorTest, ReplaceTakesEffectAtTheNextTickAndGoesThroughTheHook) {
    std::vector<std::tuple<Scene*, Scene*, bool>> handed;
    director().setSceneHandOverHook(
        [&](Scene* in, Scene* out, bool replacing) { handed.emplace_back(in, out, replacing); });
    Ptr<JournalScene> first = JournalScene::create("first", &journal);
    director().runWithScene(first);
    EXPECT_EQ(director().runningScene(), first.get());

    Ptr<JournalScene> second = JournalScene::create("second", &journal);
    director().replaceScene(second);
    // The request only sets the pending scene; the running one stays until the tick.
    EXPECT_EQ(director().runningScene(), first.get());
    EXPECT_EQ(director().pendingScene(), second.get());
    frames(1);
    EXPECT_EQ(director().runningScene(), second.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"first enter", "first exit", "first cleanup",
                                                 "second enter"}));
    ASSERT_EQ(handed.size(), 2u);
    // The first scene has no predecessor, so the hook gets null for the outgoing scene and false
    // for replacing.
    EXPECT_EQ(handed[0], std::make_tuple(first.get(), nullptr, false));
    EXPECT_EQ(handed[1], std::make_tuple(second.get(), first.get(), true));
}

TEST_F(DirectorTest, PushPausesTheSceneBelowAndPopBringsItBack) {
    // Starts as true so that the false expected below can only have come from the hook.
    bool replacing = true;
    director().setSceneHandOverHook([&](Scene*, Scene*, bool r) { replacing = r; });
    Ptr<JournalScene> below = JournalScene::create("below", &journal);
    director().runWithScene(below);
    int fired = 0;
    below->schedule("tick", 0, [&](float) { ++fired; });

    director().pushScene(JournalScene::create("above", &journal));
    frames(3);
    EXPECT_FALSE(replacing);
    // The hand-over comes before the timers within a frame, so the scene below misses even the
    // first of the three frames. For the same reason it gets all three after the pop.
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(director().sceneStackSize(), 2u);

    director().popScene();
    frames(3);
    EXPECT_EQ(director().runningScene(), below.get());
    EXPECT_EQ(fired, 3);
    // The covered scene exits without a cleanup, which is why its timer is still there when it
    // enters again. The popped scene gets both.
    EXPECT_EQ(journal, (std::vector<std::string>{"below enter", "below exit", "above enter",
                                                 "above exit", "above cleanup", "below enter"}));

    director().popScene();
    frames(1);
    EXPECT_EQ(director().runningScene(), nullptr);
}

TEST_F(DirectorTest, TransitionHoldsBothScenesAndInstallsTheIncomingOneOnce) {
    std::vector<std::tuple<Scene*, Scene*, bool>> handed;
    Ptr<JournalScene> from = JournalScene::create("from", &journal);
    director().runWithScene(from);
    int oldTimer = 0;
    from->schedule("tick", 0, [&](float) { ++oldTimer; });
    // Set after the first scene is running, so the list holds just the two hand-overs of the
    // transition.
    director().setSceneHandOverHook(
        [&](Scene* in, Scene* out, bool replacing) { handed.emplace_back(in, out, replacing); });

    Ptr<JournalScene> to = JournalScene::create("to", &journal);
    Ptr<TransitionScene> transition = TransitionScene::create("test-fade", 1.0f, to);
    director().replaceScene(transition);
    frames(30);
    EXPECT_EQ(director().runningScene(), transition.get());
    EXPECT_EQ(transition->outgoing(), from.get());
    EXPECT_EQ(transition->incoming(), to.get());
    EXPECT_EQ(from->parent(), transition.get());
    EXPECT_TRUE(from->isRunning());
    EXPECT_TRUE(to->isRunning());
    // The outgoing scene keeps running while the transition shows it.
    EXPECT_EQ(oldTimer, 30);
    EXPECT_NEAR(transition->elapsed(), 0.5f, 1e-4f);
    EXPECT_EQ(transition->kind(), "test-fade");

    transition->finish();
    // The second call must change nothing; a repeated installation would show as a third entry in
    // the list or a second "to enter" in the journal.
    transition->finish();
    frames(1);
    EXPECT_EQ(director().runningScene(), to.get());
    EXPECT_EQ(to->parent(), nullptr);
    EXPECT_FALSE(from->isRunning());
    // Still 30 after the 31st frame: the outgoing scene was taken down before that frame's timers
    // ran.
    EXPECT_EQ(oldTimer, 30);
    EXPECT_FALSE(from->isScheduled("tick"));
    // The incoming scene enters once, under the transition, and does not enter again when it
    // becomes the running scene. The outgoing one exits only when the transition is over.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"from enter", "to enter", "from exit", "from cleanup"}));
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0], std::make_tuple(transition.get(), from.get(), true));
    EXPECT_EQ(handed[1], std::make_tuple(to.get(), transition.get(), true));
}

TEST_F(DirectorTest, PauseFreezesTimersAndActionsButTheClockGoesOn) {
    Scene* scene = runScene();
    Ptr<Node> node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule("tick", 0, [&](float) { ++fired; });
    node->runAction(act::moveBy(1.0f, {60, 0}));
    director().pause();
    frames(10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->position(), Vec2(0, 0));
    EXPECT_EQ(director().frameCount(), 10u);
    EXPECT_NEAR(director().totalTime(), 10.0 / 60.0, 1e-6);
    director().resume();
    frames(1);
    // One call for the one frame since resuming: the ten paused frames are not made up for.
    EXPECT_EQ(fired, 1);
    EXPECT_GT(node->position().x, 0);
}

TEST_F(DirectorTest, TasksPostedFromAnotherThreadRunOnTheNextTick) {
    int ran = 0;
    std::thread other([&] {
        for (int i = 0; i < 100; ++i) {
            director().post([&] { ++ran; });
        }
    });
    // Joining first means that all 100 tasks are queued before the count is read. The plain int
    // needs no lock, since the tasks raise it during the tick and not on the posting thread.
    other.join();
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 100);
}

TEST_F(DirectorTest, ReplacingTheSceneAndRemovingTheNodeFromItsOwnActionIsSafe) {
    Scene* scene = runScene();
    Ptr<Node> node = Node::create();
    scene->addChild(node);
    Node* raw = node.get();
    // Drops the test's own reference, so nothing here keeps the node alive when its action removes
    // it. The raw pointer must not be used after that removal.
    node = nullptr;
    Ptr<Scene> next = Scene::create();
    raw->runAction(act::sequence({act::call([raw, &next] {
                                      Director::instance().replaceScene(next);
                                      raw->removeFromParent(true);
                                  }),
                                  act::moveBy(1.0f, {1, 0})}));
    frames(3);
    EXPECT_EQ(director().runningScene(), next.get());
}

TEST_F(DirectorTest, ResetDropsScenesTimersAndSettings) {
    director().runWithScene(JournalScene::create("only", &journal));
    director().pause();
    director().setAnimationInterval(0.5);
    director().setDisplayStats(true);
    // Gives the frame counter a value other than 0, without which the check after the reset would
    // prove nothing. Frames are counted even while paused.
    frames(2);
    director().reset();
    // The scene is taken down within the reset itself, with no further tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"only enter", "only exit", "only cleanup"}));
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(director().frameCount(), 0u);
    EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director().displayStats());
}

} // namespace
} // namespace eng::test
