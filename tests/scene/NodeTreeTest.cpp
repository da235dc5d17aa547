/*
 * Checks the node tree's rules: draw order among siblings, opacity and tint passed down, entering
 * and leaving the running scene, and the timers and actions tied to it. Timers and actions advance
 * only while their node hangs below the running scene, so those tests build a branch, attach it
 * with addChild() and drive it with frames(). removeFromParent(false) pauses a branch,
 * removeFromParent(true) also clears its timers and actions.
 */
#include "EngineFixture.h"

#include "action/Actions.h"
#include "scene/Menu.h"

namespace eng::test {
namespace {

class NodeTreeTest : public EngineFixture {};

std::vector<int> tagsInDrawOrder(const Node& parent) {
    std::vector<int> tags;
    for (const Node* child : parent.children()) {
        tags.push_back(child->tag());
    }
    return tags;
}

TEST_F(NodeTreeTest, ZOrderTiesKeepInsertionOrderAndReorderGoesLast) {
    Ptr<Node> parent = Node::create();
    const int zs[] = {0, -1, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        // The tag is the insertion index, so the expected lists read as who came when: -1 puts 1
        // first, the zeros 0, 2, 4 keep their order, and 3 is last.
        parent->addChild(Node::create(), zs[i], i);
    }
    EXPECT_EQ(tagsInDrawOrder(*parent), (std::vector<int>{1, 0, 2, 4, 3}));

    // The order value stays 0, yet the call moves the node behind its equals 2 and 4.
    parent->reorderChild(parent->childByTag(0), 0);
    EXPECT_EQ(tagsInDrawOrder(*parent), (std::vector<int>{1, 2, 4, 0, 3}));
    parent->reorderChild(parent->childByTag(3), -5);
    EXPECT_EQ(tagsInDrawOrder(*parent), (std::vector<int>{3, 1, 2, 4, 0}));

    parent->removeChildByTag(2);
    EXPECT_EQ(tagsInDrawOrder(*parent), (std::vector<int>{3, 1, 4, 0}));
    EXPECT_EQ(parent->childByTag(2), nullptr);
}

TEST_F(NodeTreeTest, OpacityAndTintCascadeOnlyFromCascadingParents) {
    Ptr<Node> parent = Node::create();
    Ptr<Node> child = Node::create();
    Ptr<Node> grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(200);
    grandchild->setOpacity(255);

    EXPECT_EQ(child->displayedOpacity(), 200);
    EXPECT_EQ(child->displayedColor(), (Color3{255, 255, 255}));

    parent->setCascadeOpacity(true);
    parent->setCascadeColor(true);
    // Integer division: 25600 / 255 gives 100.
    EXPECT_EQ(child->displayedOpacity(), 128 * 200 / 255);
    EXPECT_EQ(child->displayedColor(), (Color3{255, 0, 128}));
    // The child does not cascade, so the grandchild keeps its own.
    EXPECT_EQ(grandchild->displayedOpacity(), 255);

    child->setCascadeOpacity(true);
    // The grandchild is scaled by the child's displayed opacity of 100, not by the 200 set on it,
    // so both ancestors count.
    EXPECT_EQ(grandchild->displayedOpacity(), 128 * 200 / 255);
}

TEST_F(NodeTreeTest, MenuCascadesToItsButtons) {
    addPicture("button.png", 40, 40);
    Ptr<Menu> menu = Menu::create();
    Ptr<MenuItemImage> item = MenuItemImage::create("button.png", "button.png", nullptr);
    menu->addChild(item);
    menu->setOpacity(50);
    menu->setColor({10, 20, 30});
    // No cascade was switched on here: the menu passes both values down by itself.
    EXPECT_EQ(item->displayedOpacity(), 50);
    EXPECT_EQ(item->displayedColor(), (Color3{10, 20, 30}));
}

// Counts how often the tree calls it on entering and leaving, then hands on to Node, whose own
// work must still be done.
class CountingNode : public Node {
  public:
    static Ptr<CountingNode> create() { return Ptr<CountingNode>(new CountingNode()); }
    void onEnter() override {
        ++enters;
        Node::onEnter();
    }
    void onExit() override {
        ++exits;
        Node::onExit();
    }
    int enters = 0;
    int exits = 0;
};

TEST_F(NodeTreeTest, AddingToARunningParentEntersAndRemovingExits) {
    Scene* scene = runScene();
    Ptr<CountingNode> parent = CountingNode::create();
    Ptr<CountingNode> child = CountingNode::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());

    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    // The child was reached through its parent, once.
    EXPECT_EQ(child->enters, 1);

    parent->removeFromParent(false);
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(NodeTreeTest, AChildWithAParentIsRefused) {
    Ptr<Node> a = Node::create();
    Ptr<Node> b = Node::create();
    Ptr<Node> child = Node::create();
    a->addChild(child);
    b->addChild(child);
    // Adding a node to itself is refused as well; a keeps its one child.
    a->addChild(a);
    EXPECT_EQ(child->parent(), a.get());
    EXPECT_EQ(b->childCount(), 0u);
    EXPECT_EQ(a->childCount(), 1u);
}

TEST_F(NodeTreeTest, TimersAndActionsPauseOutsideTheRunningSceneAndStopOnCleanup) {
    Scene* scene = runScene();
    Ptr<Node> parent = Node::create();
    Ptr<Node> child = Node::create();
    parent->addChild(child);
    int fired = 0;
    // An interval of 0 fires once a frame, so fired counts the frames the child was running.
    child->schedule("tick", 0, [&](float) { ++fired; });
    child->runAction(act::moveBy(1.0f, {60, 0}));

    // Not in the running scene yet: nothing moves.
    frames(5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(child->position(), Vec2(0, 0));

    scene->addChild(parent);
    frames(5);
    EXPECT_EQ(fired, 5);
    EXPECT_GT(child->position().x, 0);

    // Taken out without cleanup: paused, and they go on when it comes back.
    parent->removeFromParent(false);
    const Vec2 held = child->position();
    frames(5);
    EXPECT_EQ(fired, 5);
    EXPECT_EQ(child->position(), held);
    scene->addChild(parent);
    frames(1);
    EXPECT_EQ(fired, 6);

    // Cleanup reaches the grandchildren of the removed node.
    parent->removeFromParent(true);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(child->numberOfRunningActions(), 0);
    scene->addChild(parent);
    frames(5);
    EXPECT_EQ(fired, 6);
}

TEST_F(NodeTreeTest, ANodeDroppedWithoutCleanupTakesItsCallbacksWithIt) {
    Scene* scene = runScene();
    int fired = 0;
    {
        Ptr<Node> node = Node::create();
        scene->addChild(node);
        node->schedule("tick", 0, [&](float) { ++fired; });
        node->runAction(act::repeatForever(act::moveBy(1.0f, {1, 0})));
        // The parent's reference goes here, and the end of the block drops the last one while
        // timer and action have not been cleaned up.
        node->removeFromParent(false);
    }
    frames(3);
    EXPECT_EQ(fired, 0);
}

} // namespace
} // namespace eng::test
