/*
 * Checks what sprites, batch nodes and image menu items report about their picture and which quads
 * they hand to a draw queue. The cases mostly register small named pictures through the fixture,
 * build a node, and call draw directly with a world transform, an opacity and a colour. A
 * recording queue keeps the quads, so corners, texture coordinates and textures can be read back
 * without a screen. Messages logged meanwhile land in a sink owned by the fixture.
 */
#include "EngineFixture.h"

#include "platform/Log.h"
#include "scene/Menu.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"

#include <algorithm>

namespace eng::test {
namespace {

class SpriteTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The sink is registered after the base set-up and withdrawn before the base tear-down, so
        // no pointer to this member stays registered once the fixture is gone.
        setLogSink(&log);
    }
    void TearDown() override {
        setLogSink(nullptr);
        EngineFixture::TearDown();
    }
    bool logged(const std::string& line) const {
        return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
    }
    RecordingLogSink log;
};

TEST_F(SpriteTest, ContentSizeFollowsThePicture) {
    addPicture("a.png", 100, 50);
    addPicture("b.png", 30, 20);
    Ptr<Sprite> sprite = Sprite::create("a.png");
    EXPECT_EQ(sprite->contentSize(), Size(100, 50));
    EXPECT_EQ(sprite->fileName(), "a.png");
    sprite->setTexture("b.png");
    EXPECT_EQ(sprite->contentSize(), Size(30, 20));
    EXPECT_EQ(sprite->texture()->name(), "b.png");
}

TEST_F(SpriteTest, AMissingPictureGivesAnEmptySpriteThatDrawsNothing) {
    Ptr<Sprite> sprite = Sprite::create("nope.png");
    EXPECT_TRUE(logged("missing file: nope.png"));
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->fileName(), "nope.png");
    sprite->setPosition(100, 100);
    // With no size the anchor has nothing to shift, so the box sits exactly at the position.
    expectNear(sprite->boundingBox(), Rect(100, 100, 0, 0));
    RecordingQueue queue;
    sprite->draw(queue, sprite->nodeToWorld(), 255, {});
    EXPECT_TRUE(queue.quads.empty());
}

TEST_F(SpriteTest, DrawsItsRectangleWithColourOpacityAndBlend) {
    addPicture("a.png", 100, 50);
    Ptr<Sprite> sprite = Sprite::create("a.png");
    sprite->setPosition(200, 300);
    sprite->setBlendFunc({0, 768});
    RecordingQueue queue;
    sprite->draw(queue, sprite->nodeToWorld(), 77, {1, 2, 3});
    ASSERT_EQ(queue.quads.size(), 1u);
    const RecordedQuad& q = queue.quads[0];
    EXPECT_EQ(q.texture, sprite->texture());
    EXPECT_EQ(q.blend, (BlendFunc{0, 768}));
    EXPECT_EQ(q.quad.color, (Color4{1, 2, 3, 77}));
    // Bottom-left, bottom-right, top-left, top-right.
    expectNear(q.quad.position[0], {150, 275});
    // A 100 x 50 picture centred on (200, 300) reaches 50 to each side and 25 up and down: x from
    // 150 to 250, y from 275 to 325.
    expectNear(q.quad.position[1], {250, 275});
    expectNear(q.quad.position[2], {150, 325});
    expectNear(q.quad.position[3], {250, 325});
    // v runs downwards, against y: the bottom-left corner has v = 1 and the top-right has v = 0.
    expectNear(q.quad.uv[0], {0, 1});
    expectNear(q.quad.uv[3], {1, 0});

    sprite->setFlipX(true);
    queue.quads.clear();
    sprite->draw(queue, sprite->nodeToWorld(), 255, {});
    // Flipping swaps u between left and right and leaves v alone.
    expectNear(queue.quads[0].quad.uv[0], {1, 1});
    expectNear(queue.quads[0].quad.uv[3], {0, 0});
}

TEST_F(SpriteTest, BatchNodeKeepsThePictureAndDrawsNothingItself) {
    addPicture("strands.png", 8, 8);
    Ptr<SpriteBatchNode> batch = SpriteBatchNode::create("strands.png", 500);
    EXPECT_EQ(batch->type(), NodeType::SpriteBatchNode);
    EXPECT_EQ(batch->texture()->name(), "strands.png");
    EXPECT_EQ(batch->capacity(), 500u);
    // The child could draw this picture, yet the batch's own draw records nothing for it.
    batch->addChild(Sprite::create("strands.png"));
    RecordingQueue queue;
    batch->draw(queue, batch->nodeToWorld(), 255, {});
    EXPECT_TRUE(queue.quads.empty());
}

TEST_F(SpriteTest, PressedButtonDrawsItsSelectedPicture) {
    addPicture("on.png", 40, 40);
    addPicture("down.png", 40, 40);
    Ptr<MenuItemImage> item = MenuItemImage::create("on.png", "down.png", nullptr);
    EXPECT_EQ(item->contentSize(), Size(40, 40));
    RecordingQueue queue;
    item->draw(queue, item->nodeToWorld(), 255, {});
    item->select();
    item->draw(queue, item->nodeToWorld(), 255, {});
    // The item is still selected when it is disabled, and the third quad goes back to the normal
    // picture.
    item->setEnabled(false);
    item->draw(queue, item->nodeToWorld(), 255, {});
    ASSERT_EQ(queue.quads.size(), 3u);
    EXPECT_EQ(queue.quads[0].texture->name(), "on.png");
    EXPECT_EQ(queue.quads[1].texture->name(), "down.png");
    EXPECT_EQ(queue.quads[2].texture->name(), "on.png");
}

} // namespace
} // namespace eng::test
