/*
 * Draws small node trees through the renderer and checks the result, either by reading single
 * pixels back or by counting draw calls, quads and texture uploads. Most tests hang sprites under
 * a root node, pass it to frame() and look at the returned image. Tests that count call
 * resetStats() right before the frame they measure, so earlier frames do not add to the numbers.
 * Pixel coordinates follow the design space: y grows upwards.
 */
#include "RenderFixture.h"

#include "io/FileUtils.h"
#include "render/FrameBuffer.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "time/Director.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

namespace eng::test {
namespace {

using RendererTest = RenderFixture;

constexpr Color4 kBlack{0, 0, 0, 255};

TEST_F(RendererTest, RotatedMirroredTintedHalfTransparentSpriteLandsInItsBoundingBox) {
    // Left half white, right half blue: the mirroring shows which half goes where.
    Ptr<Sprite> sprite = Sprite::create(picture(40, 20, [](int x, int) {
        return x < 20 ? Color4{255, 255, 255, 255} : Color4{0, 0, 255, 255};
    }));
    sprite->setPosition(100, 200);
    sprite->setRotation(90);
    sprite->setFlipX(true);
    sprite->setColor(Color3{255, 128, 255});
    sprite->setOpacity(128);
    Ptr<Node> root = Node::create();
    root->addChild(sprite);

    const Rect box = sprite->boundingBox();
    // The 40 x 20 picture is centred on (100, 200); the quarter turn swaps its sides, so it
    // reaches 10 to each side in x and 20 in y.
    ASSERT_EQ(box, Rect(90, 180, 20, 40));
    const Image image = frame(*root);

    // A quarter turn clockwise sends the picture's +x downwards; mirrored, its left (white)
    // half is the lower one. Tint and opacity scale the colour over black.
    EXPECT_TRUE(near(at(image, 100, 190), Color4{128, 64, 128, 255}));
    // The tint halves green alone: white becomes 255 x 128/255 = 128 in red and blue, and 128 x
    // 128/255 = 64 in green. The blue half has no green to lose and ends at 128.
    EXPECT_TRUE(near(at(image, 100, 210), Color4{0, 0, 128, 255}));
    // Corner pixels just inside the box: from 90 with a width of 20 the last column is 109, from
    // 180 with a height of 40 the last row is 219.
    for (auto [x, y] : {std::pair{90, 180}, {109, 180}, {90, 219}, {109, 219}}) {
        EXPECT_NE(at(image, x, y), kBlack) << x << ", " << y;
    }
    for (auto [x, y] : {std::pair{89, 200}, {110, 200}, {100, 179}, {100, 220}}) {
        EXPECT_EQ(at(image, x, y), kBlack) << x << ", " << y;
    }
}

TEST_F(RendererTest, DesignAreaIsStretchedOverTheWholeFramebuffer) {
    Ptr<Node> root = Node::create();
    Ptr<Sprite> sprite = Sprite::create(solid(40, 40, {255, 255, 255, 255}));
    sprite->setPosition(100, 200); // covers (80..120, 180..220)
    root->addChild(sprite);

    // Half as wide, as tall: exact fit squeezes x only.
    FrameBuffer narrow(kWidth / 2, kHeight);
    std::string error;
    ASSERT_TRUE(narrow.create({}, error)) << error;
    glBindFramebuffer(GL_FRAMEBUFFER, narrow.framebuffer());
    // The design stays full size while the surface is half as wide, so x is halved and y kept:
    // 80..120 becomes 40..60, and 180..220 stays.
    renderer_->renderFrame(root.get(), Size(kWidth, kHeight), kWidth / 2, kHeight);
    Image image{kWidth / 2, kHeight, narrow.read()};
    ASSERT_TRUE(context_->makeCurrent());

    constexpr Color4 kWhite{255, 255, 255, 255};
    EXPECT_EQ(at(image, 40, 180), kWhite);
    EXPECT_EQ(at(image, 59, 219), kWhite);
    EXPECT_EQ(at(image, 39, 200), kBlack);
    EXPECT_EQ(at(image, 60, 200), kBlack);
    EXPECT_EQ(at(image, 50, 220), kBlack);
}

TEST_F(RendererTest, ChildrenBelowZeroDrawFirstAndHiddenNodesHideTheirSubtree) {
    Ptr<Node> root = Node::create();
    Ptr<Sprite> parent = Sprite::create(solid(20, 20, {255, 0, 0, 255}));
    parent->setPosition(300, 300);
    root->addChild(parent);
    Ptr<Sprite> below = Sprite::create(solid(40, 40, {0, 255, 0, 255}));
    below->setPosition(10, 10); // the parent's centre in its own space
    parent->addChild(below, -1);

    Image image = frame(*root);
    // The parent covers 290..310 and the child 280..320 on both axes. At 300 they overlap, so the
    // colour tells which was drawn later; 285 belongs to the child alone.
    EXPECT_EQ(at(image, 300, 300), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(at(image, 285, 300), (Color4{0, 255, 0, 255}));

    parent->reorderChild(below.get(), 1);
    image = frame(*root);
    EXPECT_EQ(at(image, 300, 300), (Color4{0, 255, 0, 255}));

    // The child's own flag is left alone; that 285 turns black too shows that the parent's flag
    // governs what hangs below it.
    parent->setVisible(false);
    image = frame(*root);
    EXPECT_EQ(at(image, 300, 300), kBlack);
    EXPECT_EQ(at(image, 285, 300), kBlack);
}

struct BlendCase {
    BlendFunc blend;
    int expected; // grey level over a background of 100
};

class RendererBlendTest : public RenderFixture, public ::testing::WithParamInterface<BlendCase> {};

// A half-transparent white picture: default sprites and straight-alpha particle factors
// must give the same "over", additive particles add the picture's own weight.
TEST_P(RendererBlendTest, PremultipliedRuleMatchesWhatTheFactorsMean) {
    Ptr<Node> root = Node::create();
    Ptr<Sprite> background = Sprite::create(solid(64, 64, {100, 100, 100, 255}));
    background->setPosition(32, 32);
    root->addChild(background);
    Ptr<Sprite> top = Sprite::create(solid(16, 16, {255, 255, 255, 128}));
    top->setPosition(32, 32);
    top->setBlendFunc(GetParam().blend);
    root->addChild(top);

    const Image image = frame(*root);
    const auto v = std::uint8_t(GetParam().expected);
    EXPECT_TRUE(near(at(image, 32, 32), Color4{v, v, v, 255}));
}

// The picture adds about 128. With 771 as second factor the background keeps 127/255 of its 100,
// about 50, which gives 178; with 1 it stays whole and gives 228.
INSTANTIATE_TEST_SUITE_P(Factors, RendererBlendTest,
                         ::testing::Values(BlendCase{{1, 771}, 178}, BlendCase{{770, 771}, 178},
                                           BlendCase{{770, 1}, 228}, BlendCase{{1, 1}, 228}));

TEST_F(RendererTest, RunsOfOneTextureAndBlendAreOneDrawCall) {
    Ptr<Texture> pictures[3] = {solid(4, 40, {255, 0, 0, 200}), solid(4, 40, {0, 255, 0, 200}),
                                solid(4, 40, {0, 0, 255, 200})};
    Ptr<Node> root = Node::create();
    // A few hundred strands, grouped by picture as the hair salon lays them out.
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 100; ++i) {
            // Strands of one group share a single texture object and follow each other among the
            // children, which is what lets them join into one run.
            Ptr<Sprite> strand = Sprite::create(pictures[p]);
            strand->setPosition(float(100 + i * 5), float(200 + p * 100));
            strand->setRotation(float(i * 7 % 360));
            root->addChild(strand);
        }
    }
    renderer_->resetStats();
    frame(*root);
    EXPECT_EQ(renderer_->stats().drawCalls, 3);
    EXPECT_EQ(renderer_->stats().quads, 300);

    // A different blend in the middle of a run breaks it; a hidden one does not.
    std::vector<Node*> strands = root->children();
    // Strand 50 lies inside the first group and splits it into 0..49, 50 and 51..99; with the two
    // other groups that makes five calls. Strand 150, in the second group, just drops its quad:
    // 299.
    static_cast<Sprite*>(strands[50])->setBlendFunc({770, 1});
    strands[150]->setVisible(false);
    renderer_->resetStats();
    frame(*root);
    EXPECT_EQ(renderer_->stats().drawCalls, 5);
    EXPECT_EQ(renderer_->stats().quads, 299);

    // Pictures are uploaded once, not per frame.
    renderer_->resetStats();
    frame(*root);
    EXPECT_EQ(renderer_->stats().textureUploads, 0);
}

TEST_F(RendererTest, RunsLongerThanOneDrawCallTakesAreDrawnWhole) {
    Ptr<Texture> dot = solid(2, 2, {255, 255, 255, 255});
    Ptr<Node> root = Node::create();
    const int count = Renderer::kMaxQuadsPerDraw + 100;
    for (int i = 0; i < count; ++i) {
        Ptr<Sprite> sprite = Sprite::create(dot);
        // Each quad on its own spot, so one drawn from the wrong vertices shows.
        sprite->setPosition(float(1 + (i % 380) * 2), float(1 + (i / 380) * 2));
        root->addChild(sprite);
    }
    renderer_->resetStats();
    const Image image = frame(*root);
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().quads, count);
    const int last = count - 1;
    constexpr Color4 kWhite{255, 255, 255, 255};
    // A dot centred on an odd coordinate covers the even pixel below it, hence index x 2 with no
    // offset: column 3 is centred on 7 and covers 6 and 7.
    EXPECT_EQ(at(image, (last % 380) * 2, (last / 380) * 2), kWhite);
    // The cell after the last dot stays empty. This needs a last row that is not full: for a count
    // divisible by 380 the column would wrap to 0, which is drawn.
    EXPECT_EQ(at(image, ((last + 1) % 380) * 2, (last / 380) * 2), kBlack);
}

TEST_F(RendererTest, PicturesComeBackAfterTheContextIsLost) {
    Ptr<Node> root = Node::create();
    Ptr<Sprite> sprite = Sprite::create(solid(20, 20, {10, 200, 30, 255}));
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    ASSERT_EQ(at(frame(*root), 50, 50), (Color4{10, 200, 30, 255}));

    std::string error;
    ASSERT_TRUE(context_->recreate(error)) << error;
    // Comes after the new context is there and before the next frame. From then on the texture's
    // handle is 0, and the next frame uploads the picture once more.
    renderer_->contextLost();
    EXPECT_EQ(sprite->texture()->glHandle(), 0u);
    renderer_->resetStats();
    EXPECT_EQ(at(frame(*root), 50, 50), (Color4{10, 200, 30, 255}));
    EXPECT_EQ(renderer_->stats().textureUploads, 1);
}

TEST_F(RendererTest, TexturesOnlyTheRendererHoldsAreReleased) {
    Ptr<Node> root = Node::create();
    Ptr<Texture> texture = solid(8, 8, {255, 255, 255, 255});
    Texture* raw = texture.get();
    root->addChild(Sprite::create(texture));
    frame(*root);
    // The GL name is noted as a plain number because the texture object may be gone by the last
    // check.
    const GLuint name = raw->glHandle();
    ASSERT_NE(name, 0u);
    ASSERT_EQ(glIsTexture(name), GL_TRUE);

    root->removeAllChildren();
    frame(*root);
    EXPECT_EQ(glIsTexture(name), GL_TRUE) << "still held by the test";
    texture.reset();
    frame(*root);
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
}

TEST_F(RendererTest, TheDirectorsRunningSceneIsWhatIsDrawn) {
    Director& director = Director::instance();
    director.reset();
    director.setFrameSize(kWidth, kHeight);
    director.setDesignResolution(kWidth, kHeight);
    auto sceneWith = [](Color4 colour) {
        Ptr<Scene> scene = Scene::create();
        Ptr<Sprite> sprite = Sprite::create(solid(20, 20, colour));
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        return scene;
    };
    constexpr Color4 kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};
    director.runWithScene(sceneWith(kGreen));
    renderer_->renderRunningScene(kWidth, kHeight);
    EXPECT_EQ(at(context_->readPixels(), 100, 100), kGreen);

    // A replaced scene shows once the hand-over has run.
    director.replaceScene(sceneWith(kRed));
    // replaceScene() alone does not switch scenes: without a tick in between, this still draws the
    // green one.
    renderer_->renderRunningScene(kWidth, kHeight);
    EXPECT_EQ(at(context_->readPixels(), 100, 100), kGreen);
    director.tick(1.0f / 60.0f);
    renderer_->renderRunningScene(kWidth, kHeight);
    EXPECT_EQ(at(context_->readPixels(), 100, 100), kRed);
    EXPECT_EQ(at(context_->readPixels(), 200, 200), kBlack);
    // The director is shared by the whole process, so the red scene must not stay behind for a
    // later test.
    director.reset();
}

TEST_F(RendererTest, ScreenshotIsAnOpaquePngOfTheWindow) {
    Ptr<Node> root = Node::create();
    Ptr<Sprite> sprite = Sprite::create(solid(10, 10, {255, 255, 255, 255}));
    sprite->setPosition(5, 1019);
    sprite->setBlendFunc({0, 0}); // leaves alpha 0 behind in the framebuffer
    root->addChild(sprite);
    frame(*root);

    const std::string path = ::testing::TempDir() + "render-shot.png";
    std::string error;
    ASSERT_TRUE(context_->savePng(path, error)) << error;
    const auto bytes = FileUtils::readBytesAt(path);
    ASSERT_TRUE(bytes);
    Image decoded;
    ASSERT_TRUE(ImageCodec::decode(*bytes, path, decoded, error)) << error;
    EXPECT_EQ(decoded.width, kWidth);
    EXPECT_EQ(decoded.height, kHeight);
    // Rows top to bottom: the sprite sits in the top-left corner.
    EXPECT_EQ(at(decoded, 5, 1019), kBlack);
    // The same pixel still has alpha 0 in the framebuffer, so the 255 in the file was set while
    // saving.
    EXPECT_EQ(at(context_->readPixels(), 5, 1019), (Color4{0, 0, 0, 0}));
    EXPECT_EQ(at(decoded, 400, 500), kBlack);
}

} // namespace
} // namespace eng::test
