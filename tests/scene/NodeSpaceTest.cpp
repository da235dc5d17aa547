/*
 * Checks by worked numbers how positions pass between a node's own space, the world and the view,
 * and how bounding boxes come out under scaling, mirroring and rotation. Engine coordinates have y
 * growing upwards and view coordinates downwards. Positions and boxes worked out by the engine are
 * compared with the small tolerance of expectNear().
 */
#include "EngineFixture.h"

#include "scene/Sprite.h"

namespace eng::test {
namespace {

class NodeSpaceTest : public EngineFixture {};

TEST_F(NodeSpaceTest, LayerOriginSitsAtItsPositionAndScalesAboutItsAnchor) {
    Ptr<Layer> layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(768, 1024));
    EXPECT_EQ(layer->anchorPoint(), Vec2(0.5f, 0.5f));

    layer->setPosition(10, 20);
    // The anchor of (0.5, 0.5) does not shift the layer: its corner, not its centre, lands on the
    // position.
    expectNear(layer->toWorldSpace({0, 0}), {10, 20});

    // Moved down by 100 and squeezed to 0.8 about its centre.
    layer->setPosition(0, -100);
    layer->setScaleY(0.8f);
    // The centre moves to 512 - 100 = 412 and half the height shrinks to 512 x 0.8 = 409.6, so the
    // edges are 412 - 409.6 = 2.4 and 412 + 409.6 = 821.6.
    expectNear(layer->toWorldSpace({384, 512}), {384, 412});
    expectNear(layer->toWorldSpace({0, 0}), {0, 2.4f});
    expectNear(layer->toWorldSpace({768, 1024}), {768, 821.6f});
}

TEST_F(NodeSpaceTest, SceneAnchoredAtItsTopEdgeShrinksTowardsTheTop) {
    Ptr<Scene> scene = Scene::create();
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.91f);
    expectNear(scene->toWorldSpace({384, 1024}), {384, 1024});
    expectNear(scene->toWorldSpace({0, 0}), {0, 1024 - 0.91f * 1024});
    expectNear(scene->boundingBox(), Rect(0, 1024 - 0.91f * 1024, 768, 0.91f * 1024));
}

TEST_F(NodeSpaceTest, ChildSpritePositionIsInTheScaledLayersSpace) {
    Ptr<Layer> layer = Layer::create();
    layer->setPosition(0, -100);
    layer->setScaleY(0.8f);
    Ptr<Node> sprite = Node::create();
    sprite->setContentSize({100, 50});
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(384, 512);
    layer->addChild(sprite);
    // The sprite's centre is the layer's centre, which the layer moved to (384, 412).
    expectNear(sprite->toWorldSpace({50, 25}), {384, 412});
    expectNear(sprite->toNodeSpace({384, 412}), {50, 25});
    expectNear(sprite->toNodeSpace(sprite->toWorldSpace({7, 9})), {7, 9});
}

struct BoxCase {
    const char* what;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

TEST_F(NodeSpaceTest, BoundingBoxesOfRotatedScaledAndMirroredSprites) {
    // Scaled to 200 x 25 and turned by 45 degrees, the box is a square of side (200 + 25) x
    // sqrt(0.5), about 159.1; this is half of it.
    const float half45 = (200 + 25) * std::sqrt(0.5f) / 2;
    // Turned by 90 about its corner at (200, 300), the picture's width of 100 runs down to y 200
    // and its height of 50 runs right to x 250.
    const BoxCase cases[] = {
        {"plain", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
        {"rotated 90", {0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
        {"rotated 90 clockwise about the corner", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
        {"mirrored about the centre", {0.5f, 0.5f}, -1, 1, 0, {150, 275, 100, 50}},
        {"mirrored about the corner", {0, 0}, -1, 1, 0, {100, 300, 100, 50}},
        {"flipped upside down about the corner", {0, 0}, 1, -1, 0, {200, 250, 100, 50}},
        {"scaled and rotated 45",
         {0.5f, 0.5f},
         2,
         0.5f,
         45,
         {200 - half45, 300 - half45, 2 * half45, 2 * half45}},
    };
    addPicture("box.png", 100, 50);
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<Sprite> sprite = Sprite::create("box.png");
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(200, 300);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setRotation(c.rotation);
        expectNear(sprite->boundingBox(), c.expected);
    }
}

TEST_F(NodeSpaceTest, ViewPointsStretchToTheDesignInBothDirections) {
    struct Case {
        Size frame;
        Vec2 view;
        Vec2 engine;
    };
    // For the second case, x is 200 x 768/1536 = 100 and y is 1024 - 100 x 1024/2048 = 974.
    const Case cases[] = {
        {{768, 1024}, {0, 0}, {0, 1024}},
        {{1536, 2048}, {200, 100}, {100, 974}},
        {{720, 1280}, {360, 640}, {384, 512}},
        {{720, 1280}, {720, 1280}, {768, 0}},
        // A landscape surface still shows the whole portrait design.
        {{1024, 768}, {512, 0}, {384, 1024}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frame.width, c.frame.height);
        expectNear(director().viewToEngine(c.view), c.engine);
        expectNear(director().engineToView(c.engine), c.view);
        EXPECT_EQ(director().winSize(), Size(768, 1024));
    }
}

} // namespace
} // namespace eng::test
