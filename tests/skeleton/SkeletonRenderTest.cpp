#include "../render/RenderFixture.h"

#include "anim/Atlas.h"
#include "anim/SkeletonJson.h"
#include "io/FileUtils.h"
#include "io/TextureCache.h"
#include "scene/SkeletonNode.h"

namespace eng::test {
namespace {

class SkeletonRenderTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        FileUtils::instance().setSearchPaths({VANTRELLE_TEST_DATA "/anim"});
    }
    void TearDown() override {
        FileUtils::instance().setSearchPaths({});
        TextureCache::instance().clear();
        RenderFixture::TearDown();
    }
};

// The fixture page has four coloured quarters: red, green (top), blue, yellow (bottom).
TEST_F(SkeletonRenderTest, EachRegionShowsItsPartOfThePage) {
    AtlasResult atlas = Atlas::load("rig.atlas");
    ASSERT_TRUE(atlas.ok());
    SkeletonDataResult data = SkeletonJson::load("rig.json", atlas.atlas, 4);
    ASSERT_TRUE(data.ok()) << data.error;
    Ptr<Node> root = Node::create();
    Ptr<SkeletonNode> node = SkeletonNode::create("rig.json", data.data);
    node->setPosition(200, 200);
    root->addChild(node);
    const Image image = frame(*root);

    // Body: centred 4 * (10 - 2, 20 + 1) from the origin; red tinted by its slot stays red.
    EXPECT_TRUE(near(at(image, 200 + 4 * 8, 200 + 4 * 21), {255, 0, 0, 255}));
    // Arm (packed turned in the page): green, upright 4 * 25 up the arm bone from (10, 60);
    // its top shows above the eyes.
    EXPECT_TRUE(near(at(image, 200 + 40, 200 + 340 + 55), {0, 255, 0, 255}));
    // Eyes on the head bone, 4 * (10, 80) from the origin: blue.
    EXPECT_TRUE(near(at(image, 200 + 40, 200 + 320), {0, 0, 255, 255}));
}

// A bone walking right over a second while its slot shuts its eye (blue becomes yellow) half
// way: what the named animation does shows in the pixels.
TEST_F(SkeletonRenderTest, NamedAnimationPlaysOnScreen) {
    AtlasResult atlas = Atlas::load("rig.atlas");
    ASSERT_TRUE(atlas.ok());
    SkeletonDataResult data = SkeletonJson::parse(
        R"({"bones": [{"name": "root"}], "slots": [{"name": "eyes", "bone": "root",
            "attachment": "eye"}],
            "skins": {"default": {"eyes": {"eye": {}, "eye_closed": {}}}},
            "animations": {"Walk": {
              "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0},
                                               {"time": 1, "x": 50, "y": 0}]}},
              "slots": {"eyes": {"attachment": [{"time": 0.5, "name": "eye_closed"}]}}}}})",
        "walk.json", atlas.atlas, 4);
    ASSERT_TRUE(data.ok()) << data.error;
    Ptr<Node> root = Node::create();
    Ptr<SkeletonNode> node = SkeletonNode::create("walk.json", data.data);
    node->setPosition(200, 500); // a 128 x 128 picture centred on the bone
    root->addChild(node);
    ASSERT_TRUE(node->setAnimation("Walk", false));

    constexpr Color4 kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255}, kNone{0, 0, 0, 255};
    Image image = frame(*root);
    EXPECT_TRUE(near(at(image, 200, 500), kBlue));
    EXPECT_TRUE(near(at(image, 350, 500), kNone));

    for (int i = 0; i < 45; ++i) {
        node->update(1.0f / 60.0f);
    }
    // 0.75 s: three quarters of 4 * 50 to the right, the eye shut.
    image = frame(*root);
    EXPECT_TRUE(near(at(image, 350, 500), kYellow));
    EXPECT_TRUE(near(at(image, 200, 500), kNone));
}

// turn.png holds a 2 x 4 picture turned a quarter clockwise: red top-left, green top-right,
// blue bottom-left, yellow bottom-right when upright.
TEST_F(SkeletonRenderTest, ATurnedRegionIsDrawnUpright) {
    AtlasResult atlas = Atlas::parse("turn.png\nsize: 4,2\nturned\n  rotate: true\n"
                                     "  xy: 0, 0\n  size: 2, 4\n",
                                     "turn.atlas");
    ASSERT_TRUE(atlas.ok());
    SkeletonDataResult data = SkeletonJson::parse(
        R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root",
            "attachment": "turned"}], "skins": {"default": {"s": {"turned": {}}}}})",
        "turn.json", atlas.atlas, 100);
    ASSERT_TRUE(data.ok()) << data.error;
    Ptr<Node> root = Node::create();
    Ptr<SkeletonNode> node = SkeletonNode::create("turn.json", data.data);
    node->setPosition(384, 512); // a 200 x 400 picture centred here
    root->addChild(node);
    const Image image = frame(*root);
    EXPECT_TRUE(near(at(image, 384 - 50, 512 + 100), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 384 + 50, 512 + 100), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(image, 384 - 50, 512 - 100), {0, 0, 255, 255}));
    EXPECT_TRUE(near(at(image, 384 + 50, 512 - 100), {255, 255, 0, 255}));
}

} // namespace
} // namespace eng::test
