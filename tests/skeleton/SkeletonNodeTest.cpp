#include "SkeletonTestSupport.h"

#include "scene/SkeletonNode.h"

#include <cmath>

namespace eng::test {
namespace {

class SkeletonNodeTest : public SkeletonTest {
  protected:
    // A bone's origin and the direction of its x axis, in the node's space.
    static void expectBone(const SkeletonNode& node, const char* bone, Vec2 origin, float degrees) {
        const Affine m = node.boneTransform(bone);
        expectNear(m.apply(Vec2{0, 0}), origin);
        const Vec2 axis = m.apply(Vec2{1, 0}) - m.apply(Vec2{0, 0});
        const float r = degrees * float(M_PI) / 180.0f;
        expectNear(axis / axis.length(), {std::cos(r), std::sin(r)});
    }
    static std::vector<RecordedQuad> drawn(const SkeletonNode& node) {
        RecordingQueue queue;
        node.draw(queue, node.nodeToWorld(), 255, {});
        return queue.quads;
    }
};

TEST_F(SkeletonNodeTest, PlaysItsNamedAnimationAndLoops) {
    Scene* scene = runScene();
    Ptr<SkeletonNode> node = SkeletonNode::create("rig.json", rig());
    EXPECT_EQ(node->type(), NodeType::Skeleton);
    EXPECT_EQ(node->fileName(), "rig.json");
    ASSERT_TRUE(node->setAnimation("Idle", true));
    EXPECT_EQ(node->animationName(), "Idle");
    scene->addChild(node);

    // Setup pose: the arm stands up from the body.
    expectBone(*node, "arm", {10, 60}, 90);

    // 0.5 s: linear rotation half way to 90; the eased move behind the linear 25 %
    // (0.182356 of the way on this bezier, solved independently).
    frames(30);
    expectBone(*node, "arm", {10 + 18.2356f, 60 + 7.2942f}, 135);

    frames(30); // 1 s: the symmetric ease is half way; the rotation key is stepped
    expectBone(*node, "body", {60, 40}, 0);
    expectBone(*node, "arm", {60, 80}, 180);
    const Affine head = node->boneTransform("head");
    EXPECT_NEAR(head.apply(Vec2{1, 0}).x - head.tx, 2 * 1.5f, 1e-3f); // setup 2 times 1.5
    EXPECT_NEAR(head.apply(Vec2{0, 1}).y - head.ty, 2.0f, 1e-3f);

    frames(29); // just before 1.5 s, the stepped key still holds
    expectBone(*node, "arm", node->boneTransform("arm").apply(Vec2{0, 0}), 180);
    EXPECT_EQ(node->pose()->slots()[2].attachment, "eye");
    frames(2);
    EXPECT_EQ(node->pose()->slots()[2].attachment, "eye_closed");

    frames(59 + 30); // 3.0 s: looped to 1.0 s
    EXPECT_NEAR(node->animationTime(), 1.0f, 1e-3f);
    expectBone(*node, "body", {60, 40}, 0);
}

TEST_F(SkeletonNodeTest, RotationsTakeTheShorterWayAndHoldBeforeTheFirstKey) {
    Scene* scene = runScene();
    Ptr<SkeletonNode> node = SkeletonNode::create("rig.json", rig());
    ASSERT_TRUE(node->setAnimation("Spin", false));
    scene->addChild(node);
    frames(15); // 0.25 s, before the first key: the setup pose
    expectBone(*node, "arm", {10, 60}, 90);
    frames(45); // 1.0 s: half way from 350 to 10 through 0
    expectBone(*node, "arm", {10, 60}, 90);
    frames(60); // 2.0 s without looping: the last key stays
    expectBone(*node, "arm", {10, 60}, 100);
}

TEST_F(SkeletonNodeTest, DrawsEachShownRegionWithItsSlotColourAndBlend) {
    Ptr<SkeletonData> data = rig();
    Ptr<SkeletonNode> node = SkeletonNode::create("rig.json", data);
    node->setPosition(100, 200);
    const auto quads = drawn(*node);
    ASSERT_EQ(quads.size(), 3u); // body, arm, eyes; the hat slot shows nothing
    const RecordedQuad& body = quads[0];
    EXPECT_EQ(body.texture, data->atlas->pages()[0].texture.get());
    expectNear(body.quad.position[0], {100 + 10 - 18, 200 + 20 - 15});
    expectNear(body.quad.position[3], {100 + 10 + 14, 200 + 20 + 17});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(body.quad.uv[i], data->atlas->findRegion("body")->uv[i]);
    }
    EXPECT_EQ(body.quad.color, (Color4{255, 128, 128, 255}));
    EXPECT_EQ(body.blend, BlendFunc{});
    EXPECT_EQ(quads[1].blend, (BlendFunc{1, 1}));

    // Node opacity and colour multiply in.
    RecordingQueue queue;
    node->draw(queue, node->nodeToWorld(), 51, {255, 0, 255});
    EXPECT_EQ(queue.quads[0].quad.color, (Color4{255, 0, 128, 51}));
}

TEST_F(SkeletonNodeTest, TwoNodesShareDataTheyDoNotOwn) {
    Ptr<SkeletonData> data = rig();
    {
        Ptr<SkeletonNode> a = SkeletonNode::create("rig.json", data);
        Ptr<SkeletonNode> b = SkeletonNode::create("rig.json", data);
        a->setAnimation("Idle", true);
        b->setAnimation("Spin", true);
        EXPECT_EQ(a->data(), b->data());
    }
    EXPECT_EQ(data->referenceCount(), 1); // the nodes are gone, the data is not
    EXPECT_EQ(data->bones.size(), 4u);
}

TEST_F(SkeletonNodeTest, WithoutDataOrAnimationItIsEmptyAndSafe) {
    Scene* scene = runScene();
    Ptr<SkeletonNode> empty = SkeletonNode::create("Charector.json", nullptr);
    EXPECT_EQ(empty->fileName(), "Charector.json");
    EXPECT_FALSE(empty->setAnimation("Idle", true));
    EXPECT_EQ(empty->pose(), nullptr);
    EXPECT_EQ(empty->boneTransform("root").tx, 0);
    scene->addChild(empty);
    frames(10);
    EXPECT_TRUE(drawn(*empty).empty());

    Ptr<SkeletonNode> node = SkeletonNode::create("rig.json", rig());
    EXPECT_FALSE(node->setAnimation("Walk", true));
    EXPECT_TRUE(logged("rig.json: animation not found: Walk"));
    EXPECT_EQ(node->animationName(), "");
    scene->addChild(node);
    frames(10);
    expectBone(*node, "arm", {10, 60}, 90);
}

} // namespace
} // namespace eng::test
