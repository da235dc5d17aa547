/*
 * Draws nodes into an offscreen texture and checks the texels, the composed screen and the saved
 * files. The mask tests take a snapshot of an overlay into a window-sized texture, stamp brushes
 * into its alpha channel, and then let the display blend choose per pixel between the snapshot and
 * the live scene below. Other tests cover drawing a node tree, saving in either format and working
 * with no renderer at all. GL state such as the colour mask is shared, so drawing has to sit
 * between begin and end.
 */
#include "RenderFixture.h"

#include "../io/LogCapture.h"
#include "../io/TempDir.h"

#include "io/FileUtils.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace eng::test {
namespace {

constexpr Color4 kRed{200, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
// In GL's numbering 770 is source alpha and 771 is one minus source alpha. The hidden mode adds
// the mask times (1 - alpha) to the scene, so an opaque mask adds nothing; the shown mode mixes
// mask and scene by the mask's alpha.
constexpr BlendFunc kDisplayHidden{771, 1};
constexpr BlendFunc kDisplayShown{771, 770};
// The reveal brush contributes nothing itself and scales the target by (1 - brush alpha); the wash
// brush scales it the same way but adds its own value on top.
constexpr BlendFunc kBrushReveal{0, 771};
constexpr BlendFunc kBrushWash{1, 771};

// A fresh writable folder for the test, removed afterwards.
class WritableFolder : public TempDir {
  public:
    // The base class is constructed first, so the folder's path is ready here; the writable path
    // is process-wide and is cleared again before the base is destroyed.
    WritableFolder() { FileUtils::instance().setWritablePath(path()); }
    ~WritableFolder() { FileUtils::instance().setWritablePath({}); }
};

// Reads the format from the file's bytes, not from its name. If the file is missing, the test is
// marked as failed, the format stays as passed in and the image is empty, so callers check its
// size before reading texels.
Image decodeFile(const std::string& path, ImageFormat& format) {
    Image image;
    const auto bytes = FileUtils::readBytesAt(path);
    if (!bytes) {
        ADD_FAILURE() << "not written: " << path;
        return image;
    }
    format = ImageCodec::sniff(*bytes);
    std::string error;
    EXPECT_TRUE(ImageCodec::decode(*bytes, path, image, error)) << error;
    return image;
}

// The spa's mask: the live face (red) under a window-sized texture holding a snapshot of the
// face wearing its overlay (blue), brushed in the alpha channel only.
class SpaMaskTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base only returns from the base's own method, so this one has to stop
        // itself when there is no context.
        if (IsSkipped()) {
            return;
        }
        scene_ = Node::create();
        Ptr<Sprite> face = Sprite::create(solid(kWidth, kHeight, kRed));
        face->setPosition(kWidth / 2, kHeight / 2);
        scene_->addChild(face);
        mask_ = RenderTexture::create(kWidth, kHeight);
        mask_->setPosition(kWidth / 2, kHeight / 2);
        // Added after the face, so it is drawn over it.
        scene_->addChild(mask_);

        overlay_ = Sprite::create(solid(kWidth, kHeight, kBlue));
        overlay_->setPosition(kWidth / 2, kHeight / 2);
        overlay_->setVisible(false);
        brush_ = Sprite::create(solid(20, 20, {255, 255, 255, 255}));
        softBrush_ = Sprite::create(solid(20, 20, {255, 255, 255, 128}));
    }

    // Refills the whole texture with the overlay at full alpha, which also wipes earlier strokes.
    // The overlay is made visible only for the visit, since hidden nodes are not drawn.
    void snapshot() {
        mask_->setBlendFunc(kDisplayHidden);
        overlay_->setVisible(true);
        mask_->clear(0, 0, 0, 0);
        mask_->begin();
        mask_->visit(*overlay_);
        mask_->end();
        overlay_->setVisible(false);
    }

    // Blends one brush stamp centred on a point counted from the texture's bottom-left. The mask
    // is narrowed to alpha after begin and widened before end, so the snapshot's colour is kept
    // and later drawing writes colour again.
    void stamp(Sprite& brush, BlendFunc mode, float x, float y) {
        brush.setBlendFunc(mode);
        brush.setPosition(x, y);
        mask_->begin();
        mask_->setColorMask(ColorMask::alphaOnly());
        mask_->visit(brush);
        mask_->setColorMask(ColorMask::all());
        mask_->end();
    }

    Ptr<Node> scene_;
    Ptr<RenderTexture> mask_;
    Ptr<Sprite> overlay_;
    Ptr<Sprite> brush_;
    Ptr<Sprite> softBrush_;
};

TEST_F(SpaMaskTest, SnapshotHoldsTheOverlayAndTheHiddenDisplayShowsTheLiveScene) {
    snapshot();
    const Image texels = mask_->readPixels();
    EXPECT_EQ(at(texels, 10, 10), kBlue);
    EXPECT_EQ(at(texels, 700, 1000), kBlue);

    const Image screen = frame(*scene_);
    EXPECT_EQ(at(screen, 10, 10), kRed);
    EXPECT_EQ(at(screen, 400, 500), kRed);
}

TEST_F(SpaMaskTest, RevealLowersAlphaUnderTheBrushAndWashLiftsItBack) {
    snapshot();
    stamp(*brush_, kBrushReveal, 100, 100);
    stamp(*softBrush_, kBrushReveal, 300, 300);
    Image texels = mask_->readPixels();
    // Only alpha is written: the snapshot's colour stays where the brush went.
    EXPECT_EQ(at(texels, 100, 100), (Color4{0, 0, 255, 0}));
    // The soft brush has alpha 128, so 255 * (1 - 128/255) leaves 127.
    EXPECT_TRUE(near(at(texels, 300, 300), Color4{0, 0, 255, 127}));
    // The 20-wide brush at x = 100 reaches only to 110, so 120 is untouched.
    EXPECT_EQ(at(texels, 120, 100), kBlue);

    // Shown: alpha 0 lets the snapshot through, alpha 1 the live scene.
    mask_->setBlendFunc(kDisplayShown);
    Image screen = frame(*scene_);
    EXPECT_EQ(at(screen, 100, 100), kBlue);
    // With alpha 127, red is 200 * 127/255, about 100, and blue is 255 * 128/255 = 128, within the
    // tolerance of one.
    EXPECT_TRUE(near(at(screen, 300, 300), Color4{100, 0, 127, 255}));
    EXPECT_EQ(at(screen, 120, 100), kRed);

    stamp(*brush_, kBrushWash, 100, 100);
    stamp(*softBrush_, kBrushWash, 300, 300);
    texels = mask_->readPixels();
    EXPECT_EQ(at(texels, 100, 100), kBlue);
    // Washing adds 128 to what is left of 127: 128 + 127 * 127/255 is about 191, so a soft stroke
    // does not restore full alpha in one pass.
    EXPECT_TRUE(near(at(texels, 300, 300), Color4{0, 0, 255, 191}));
    screen = frame(*scene_);
    EXPECT_EQ(at(screen, 100, 100), kRed);
}

TEST_F(SpaMaskTest, ColorMaskIsRestoredAtTheEndOfDrawing) {
    snapshot();
    mask_->begin();
    // Left narrowed on purpose: end itself must put the full mask back.
    mask_->setColorMask(ColorMask::alphaOnly());
    mask_->end();
    EXPECT_EQ(renderer_->colorMask(), ColorMask::all());
    // The frame after a stroke writes colour again.
    EXPECT_EQ(at(frame(*scene_), 400, 500), kRed);
}

TEST_F(SpaMaskTest, ContentsSurviveALostContextWhenBackedUp) {
    snapshot();
    stamp(*brush_, kBrushReveal, 100, 100);
    mask_->setBlendFunc(kDisplayShown);
    ASSERT_EQ(at(frame(*scene_), 100, 100), kBlue);

    // The order matters: contents can be copied only while the old context lives, and the renderer
    // is told of the loss once the new context exists.
    renderer_->backUpResources();
    std::string error;
    ASSERT_TRUE(context_->recreate(error)) << error;
    renderer_->contextLost();

    const Image screen = frame(*scene_);
    // A blank texture would have alpha 0 and black colour, giving black at both points; blue here
    // and red below show that colour and alpha both came back.
    EXPECT_EQ(at(screen, 100, 100), kBlue);
    EXPECT_EQ(at(screen, 400, 500), kRed);
}

using RenderTextureTest = RenderFixture;

TEST_F(RenderTextureTest, VisitDrawsTheNodeWithItsChildrenAsItIsNow) {
    Ptr<RenderTexture> target = RenderTexture::create(64, 32);
    Ptr<Sprite> parent = Sprite::create(solid(8, 8, {255, 0, 0, 255}));
    parent->setPosition(10, 10);
    Ptr<Sprite> child = Sprite::create(solid(8, 8, {0, 255, 0, 255}));
    // Child positions count from the parent's bottom-left corner. The 8 x 8 parent is centred on
    // (10, 10), so that corner is (6, 6), and (24, 4) lands on (30, 10).
    child->setPosition(24, 4); // world (30, 10)
    parent->addChild(child);
    Ptr<Sprite> hidden = Sprite::create(solid(8, 8, {0, 0, 255, 255}));
    hidden->setPosition(44, 4);
    hidden->setVisible(false);
    parent->addChild(hidden);

    target->clear(0, 0, 0, 0);
    // A visit outside begin and end draws into the target by itself.
    target->visit(*parent);
    const Image texels = target->readPixels();
    EXPECT_EQ(texels.width, 64);
    EXPECT_EQ(texels.height, 32);
    EXPECT_EQ(at(texels, 10, 10), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(at(texels, 30, 10), (Color4{0, 255, 0, 255}));
    // The hidden child would have covered (50, 10), so that point must still be clear.
    EXPECT_EQ(at(texels, 50, 10), (Color4{0, 0, 0, 0}));
    EXPECT_EQ(at(texels, 10, 25), (Color4{0, 0, 0, 0}));
}

TEST_F(RenderTextureTest, SavedAsPngOrJpegWhateverTheName) {
    WritableFolder folder;
    Ptr<RenderTexture> target = RenderTexture::create(32, 16);
    Ptr<Sprite> left = Sprite::create(solid(16, 16, {255, 0, 0, 255}));
    left->setPosition(8, 8);
    Ptr<Sprite> halfWhite = Sprite::create(solid(16, 16, {255, 255, 255, 255}));
    halfWhite->setPosition(24, 8);
    halfWhite->setOpacity(128);
    target->clear(0, 0, 0, 0);
    target->begin();
    target->visit(*left);
    target->visit(*halfWhite);
    target->end();

    ASSERT_TRUE(target->saveToFile("capture.png", ImageFormat::Png));
    ImageFormat format = ImageFormat::Other;
    Image png = decodeFile(folder.file("capture.png"), format);
    EXPECT_EQ(format, ImageFormat::Png);
    ASSERT_EQ(png.width, 32);
    ASSERT_EQ(png.height, 16);
    EXPECT_EQ(at(png, 4, 4), (Color4{255, 0, 0, 255}));
    // Stored premultiplied, written straight.
    EXPECT_TRUE(near(at(target->readPixels(), 28, 4), Color4{128, 128, 128, 128}));
    // Dividing the stored 128 by its alpha gives back full white at half opacity.
    EXPECT_TRUE(near(at(png, 28, 4), Color4{255, 255, 255, 128}));

    // The format argument decides the encoding, so this file holds a JPEG despite its extension.
    ASSERT_TRUE(target->saveToFile("Image_Save.png", ImageFormat::Jpeg));
    Image jpeg = decodeFile(folder.file("Image_Save.png"), format);
    EXPECT_EQ(format, ImageFormat::Jpeg);
    ASSERT_EQ(jpeg.width, 32);
    EXPECT_TRUE(near(at(jpeg, 4, 8), Color4{255, 0, 0, 255}, 12));
    // JPEG has no alpha, so the half-opaque white becomes the mid grey it would be over black; the
    // wide tolerance allows for lossy coding.
    EXPECT_TRUE(near(at(jpeg, 28, 8), Color4{128, 128, 128, 255}, 12));
}

TEST_F(RenderTextureTest, SavingRefusesNamesOutsideTheWritableFolder) {
    WritableFolder folder;
    Ptr<RenderTexture> target = RenderTexture::create(4, 4);
    LogCapture log;
    EXPECT_FALSE(target->saveToFile("../escape.png", ImageFormat::Png));
    EXPECT_FALSE(std::filesystem::exists(folder.file("../escape.png")));
    // The refusal is reported exactly once and names the rejected path.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("../escape.png"), std::string::npos);
}

TEST(RenderTextureWithoutGl, ClearsAndSavesTheKeptPictureAndDrawsNothing) {
    ASSERT_EQ(Renderer::active(), nullptr);
    WritableFolder folder;
    Ptr<RenderTexture> target = RenderTexture::create(8, 8);
    Ptr<Sprite> sprite = Sprite::create(solid(8, 8, {255, 255, 255, 255}));
    target->clear(0, 0, 1, 1);
    target->begin();
    target->setColorMask(ColorMask::alphaOnly());
    target->visit(*sprite);
    target->end();
    // With no renderer, clearing still fills the picture kept in memory, and both reading and
    // saving use that picture.
    EXPECT_EQ(at(target->readPixels(), 3, 3), kBlue);

    ASSERT_TRUE(target->saveToFile("Image_Save.png", ImageFormat::Jpeg));
    ImageFormat format = ImageFormat::Other;
    decodeFile(folder.file("Image_Save.png"), format);
    EXPECT_EQ(format, ImageFormat::Jpeg);
}

TEST(RenderTextureWithoutGl, RefusesSizesThatCannotBeAllocated) {
    EXPECT_FALSE(RenderTexture::create(0, 10));
    EXPECT_FALSE(RenderTexture::create(10, -1));
    // One past the largest side is refused even though the other side is small.
    EXPECT_FALSE(RenderTexture::create(ImageCodec::kMaxSide + 1, 10));
}

} // namespace
} // namespace eng::test
