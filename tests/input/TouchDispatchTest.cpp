/*
 * Checks who receives a touch or the back key: a menu button, the layers behind it, or nobody. The
 * fixture builds a scene with a recording layer and, in front of it, a menu with one button. Tests
 * send fingers through the director and then compare the journal, which lists the layer calls in
 * order, with the number of clicks. A touch that begins on a live button belongs to the menu until
 * it ends and never shows up in the journal. The last tests change the scene tree from inside a
 * callback, or send input while a transition runs.
 */
#include "../scene/EngineFixture.h"

#include "scene/Menu.h"
#include "scene/TransitionScene.h"

#include <sstream>

namespace eng::test {
namespace {

// Writes every touch phase it gets, with the point in its own space, into a journal.
class RecordingLayer : public Layer {
  public:
    // Touch is switched on here, but the back key is not. The journal is only pointed to and may
    // be shared by several layers, which is how the order between them becomes visible; it must
    // outlive them.
    static Ptr<RecordingLayer> create(std::string name, std::vector<std::string>* journal) {
        Ptr<RecordingLayer> layer(new RecordingLayer());
        layer->name = std::move(name);
        layer->journal = journal;
        layer->setTouchEnabled(true);
        return layer;
    }
    void onTouchesBegan(const std::vector<Touch>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch>& t) override {
        // Noted before the callback runs, because the callback may take this layer out of the
        // scene.
        note("ended", t);
        if (onEnded) {
            onEnded();
        }
    }
    void onTouchesCancelled(const std::vector<Touch>& t) override { note("cancelled", t); }
    void onBackKey() override { journal->push_back(name + " back"); }

    std::string name;
    std::vector<std::string>* journal = nullptr;
    // One point for each touch phase noted, in order of arrival; back keys add none.
    std::vector<Vec2> points;
    std::function<void()> onEnded;

  private:
    // The phase goes into the journal before the size check, so a call with a wrong number of
    // touches still shows there. The ASSERT then returns before the first touch is read.
    void note(const char* phase, const std::vector<Touch>& touches) {
        journal->push_back(name + " " + phase);
        ASSERT_EQ(touches.size(), 1u);
        points.push_back(touchToNodeSpace(touches[0]));
    }
};

class TouchDispatchTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared by hand because one test calls SetUp again for each of its cases on the same
        // fixture object.
        journal.clear();
        clicks = 0;
        addPicture("button.png", 40, 40);
        scene = runScene();
        layer = RecordingLayer::create("layer", &journal);
        scene->addChild(layer);
        item =
            MenuItemImage::create("button.png", "button.png", [this](MenuItemImage*) { ++clicks; });
        item->setPosition(100, 100);
        menu = Menu::create({item.get()});
        // Order 5 keeps the menu in front of the layer and of the layers that tests add to the
        // scene at 2 and -1.
        scene->addChild(menu, 5);
    }

    // Engine points, as the game writes them; the director takes view points.
    void down(Vec2 p, int id = 0) {
        // The conversion undoes what the director does with view points, so tests can write the
        // same coordinates that nodes are placed with.
        const Vec2 v = director().engineToView(p);
        director().touchBegan(id, v.x, v.y);
    }
    void move(Vec2 p, int id = 0) {
        const Vec2 v = director().engineToView(p);
        director().touchMoved(id, v.x, v.y);
    }
    void up(Vec2 p, int id = 0) {
        const Vec2 v = director().engineToView(p);
        director().touchEnded(id, v.x, v.y);
    }

    std::vector<std::string> journal;
    Scene* scene = nullptr;
    Ptr<RecordingLayer> layer;
    Ptr<MenuItemImage> item;
    Ptr<Menu> menu;
    int clicks = 0;
};

TEST_F(TouchDispatchTest, TouchFromTheViewArrivesInTheLayersOwnSpace) {
    // The frame is twice the design size and view y runs downwards: (768, 1024) becomes (384,
    // 512), and (768, 0) becomes (384, 1024).
    director().setFrameSize(1536, 2048);
    layer->setPosition(0, -100);
    layer->setScaleY(0.8f);
    director().touchBegan(0, 768, 1024);
    director().touchEnded(0, 768, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began", "layer ended"}));
    // (384, 512) in the design; the layer moved its centre to (384, 412) and squeezed to 0.8.
    expectNear(layer->points[0], {384, 637});
    // The layer's own centre stays (384, 512), so the distance from 412 is divided by the scale:
    // 512 + 100 / 0.8 = 637 for the first point and 512 + 612 / 0.8 = 1277 for this one.
    expectNear(layer->points[1], {384, 512 + (1024 - 412) / 0.8f});
}

TEST_F(TouchDispatchTest, MenuOwnsTouchesThatBeginOnItsButtons) {
    // Both (110, 110) and (95, 95) lie on the 40 x 40 button at (100, 100). The finger may slide
    // off and back on; only where it is let go decides about the click.
    down({110, 110});
    EXPECT_TRUE(item->isSelected());
    move({300, 300});
    EXPECT_FALSE(item->isSelected());
    move({95, 95});
    EXPECT_TRUE(item->isSelected());
    up({95, 95});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(journal.empty());

    // Let go elsewhere: nothing, and the layers still do not see the touch.
    down({100, 100});
    up({500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty());

    // Beginning elsewhere and ending on the button belongs to the layers.
    down({500, 500});
    up({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began", "layer ended"}));

    // A cancelled touch lets the button go without firing it, and reaches no layer.
    journal.clear();
    down({100, 100});
    // The cancel carries (0, 0), which is off the button; the button is let go all the same.
    director().touchCancelled(0, 0, 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(journal.empty());
    // The finger is up: the next touch is a new one, and its cancel goes to the layers.
    down({500, 500});
    director().touchCancelled(0, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began", "layer cancelled"}));
}

TEST_F(TouchDispatchTest, AnInactiveMenuOrButtonLeavesTheTouchToTheLayers) {
    // Each case switches off one thing that a button needs in order to take a touch.
    struct Case {
        const char* what;
        std::function<void(Menu&, MenuItemImage&)> change;
    };
    const Case cases[] = {
        {"button disabled", [](Menu&, MenuItemImage& i) { i.setEnabled(false); }},
        {"button hidden", [](Menu&, MenuItemImage& i) { i.setVisible(false); }},
        {"button scaled to nothing", [](Menu&, MenuItemImage& i) { i.setScale(0); }},
        {"menu disabled", [](Menu& m, MenuItemImage&) { m.setEnabled(false); }},
        {"menu touch off", [](Menu& m, MenuItemImage&) { m.setTouchEnabled(false); }},
        {"menu hidden", [](Menu& m, MenuItemImage&) { m.setVisible(false); }},
        {"menu's parent hidden",
         [](Menu& m, MenuItemImage&) {
             // The menu itself stays visible here and only its new parent is hidden, so visibility
             // has to be judged along the whole chain of parents.
             Ptr<Menu> kept(&m);
             Ptr<Node> holder = Node::create();
             m.parent()->addChild(holder);
             m.removeFromParent(false);
             holder->addChild(&m);
             holder->setVisible(false);
         }},
    };
    // Every case gets a newly built scene, so a change made by one does not carry over to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.change(*menu, *item);
        down({100, 100});
        up({100, 100});
        EXPECT_EQ(clicks, 0);
        // The button does not swallow the touch: the layer behind it sees both phases.
        EXPECT_EQ(journal, (std::vector<std::string>{"layer began", "layer ended"}));
        TearDown();
    }
}

TEST_F(TouchDispatchTest, ASecondFingerIsIgnoredWhileOneIsDown) {
    // Finger 2 comes down, moves and lifts while finger 1 is held, and none of it is noted. Once
    // finger 1 is up, the same finger 2 starts a normal touch.
    down({500, 500}, 1);
    down({600, 600}, 2);
    move({610, 610}, 2);
    up({610, 610}, 2);
    up({500, 500}, 1);
    down({600, 600}, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began", "layer ended", "layer began"}));
}

TEST_F(TouchDispatchTest, LayersGetTouchesFrontToBackWhileSwitchedOn) {
    Ptr<RecordingLayer> front = RecordingLayer::create("front", &journal);
    Ptr<RecordingLayer> off = RecordingLayer::create("off", &journal);
    off->setTouchEnabled(false);
    // A child added at order 1 stands in front of its parent, so it is called before the parent.
    layer->addChild(front, 1);
    scene->addChild(off, 2);
    down({500, 500});
    // Switched on while the finger is down: it gets the rest of the touch.
    off->setTouchEnabled(true);
    up({500, 500});
    // No layer keeps a touch from those behind it. The receivers are worked out anew for each
    // phase, so a layer can get an end without a beginning.
    EXPECT_EQ(journal, (std::vector<std::string>{"front began", "layer began", "off ended",
                                                 "front ended", "layer ended"}));
}

TEST_F(TouchDispatchTest, BackKeyReachesOnlyLayersThatTakeIt) {
    Ptr<RecordingLayer> other = RecordingLayer::create("other", &journal);
    scene->addChild(other);
    other->setBackKeyEnabled(true);
    // The fixture's layer never switched the back key on and so stays silent, although it does
    // take touches.
    director().backKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"other back"}));
}

TEST_F(TouchDispatchTest, AButtonMayRemoveItsMenuAndReplaceTheSceneFromItsCallback) {
    Ptr<Scene> next = Scene::create();
    Menu* rawMenu = menu.get();
    // The menu is captured as a plain pointer; a counted one would keep it alive and spoil the
    // test.
    item->setCallback([rawMenu, &next](MenuItemImage* self) {
        Director::instance().replaceScene(next);
        rawMenu->removeFromParent(true);
        // Both still alive for the rest of the call.
        self->setPosition(0, 0);
        rawMenu->setPosition(0, 0);
    });
    // With the fixture's references gone, the scene tree holds the menu and the button, so the
    // dispatch itself must keep them alive until the callback returns.
    menu = nullptr;
    item = nullptr;
    down({100, 100});
    up({100, 100});
    // The replacement is looked for after one more frame.
    frames(1);
    EXPECT_EQ(director().runningScene(), next.get());
}

TEST_F(TouchDispatchTest, ALayerMayRemoveItselfFromItsOwnTouchHandler) {
    RecordingLayer* raw = layer.get();
    // The layer takes itself out of the scene while the director is still handing the end of the
    // touch round.
    raw->onEnded = [raw] { raw->removeFromParent(true); };
    Ptr<RecordingLayer> below = RecordingLayer::create("below", &journal);
    scene->addChild(below, -1);
    layer = nullptr;
    down({500, 500});
    up({500, 500});
    // The layer behind still gets its end, so removing a receiver during the round must not skip
    // the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"layer began", "below began", "layer ended",
                                                 "below ended"}));
    // The menu and the lower layer are left.
    EXPECT_EQ(scene->childCount(), 2u);
}

TEST_F(TouchDispatchTest, NoInputReachesScenesDuringATransition) {
    // Both scenes' layers take the back key, so the silence below can only come from the
    // transition.
    layer->setBackKeyEnabled(true);
    Ptr<Scene> next = Scene::create();
    Ptr<RecordingLayer> incomingLayer = RecordingLayer::create("incoming", &journal);
    incomingLayer->setBackKeyEnabled(true);
    next->addChild(incomingLayer);
    Ptr<TransitionScene> transition = TransitionScene::create("test", 1.0f, next);
    director().replaceScene(transition);
    frames(1);
    down({100, 100});
    up({100, 100});
    director().backKey();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(journal.empty());

    // Ends the transition at once instead of running its full second.
    transition->finish();
    frames(1);
    down({500, 500});
    director().backKey();
    // Nothing from the blocked tap is made up for later; the new scene sees only new input.
    EXPECT_EQ(journal, (std::vector<std::string>{"incoming began", "incoming back"}));
}

} // namespace
} // namespace eng::test
