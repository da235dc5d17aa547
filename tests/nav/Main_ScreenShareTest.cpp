/*
 * Draws the title screen for real, taps its share button and checks the PNG that lands in the
 * writable folder. The fixture sets up a GL context and an active renderer before the game
 * launches and drops them once the game has stopped. The test compares pixels, first of the live
 * screen and then of the saved picture, with the bare background art: a region that matches holds
 * no control, one that differs has something drawn over it. It ends with the state left behind,
 * such as visible nodes, the bridge call and the touch lock.
 */
#include "NavFixture.h"

#include "io/FileUtils.h"
#include "io/ImageCodec.h"
#include "render/HeadlessContext.h"
#include "render/Renderer.h"

#include <memory>

namespace {

// The title screen with real drawing, so its share writes a real picture.
class Main_ScreenShareTest : public NavFixture {
  protected:
    // NavFixture::SetUp calls this just before start(), so the renderer is already active when the
    // first scene is built.
    void beforeStart() override {
        std::string error;
        context_ = eng::HeadlessContext::create(768, 1024, error);
        ASSERT_TRUE(context_) << error;
        renderer_ = std::make_unique<eng::Renderer>();
        eng::Renderer::setActive(renderer_.get());
    }

    // The order matters: the base class stops the game while the renderer and context still exist,
    // then the active pointer is cleared before its renderer dies, and the context goes last
    // because GL objects need a living one.
    void TearDown() override {
        NavFixture::TearDown();
        eng::Renderer::setActive(nullptr);
        renderer_.reset();
        context_.reset();
    }

    // What the screen shows now.
    eng::Image screenshot() {
        renderer_->renderRunningScene(768, 1024);
        return context_->readPixels();
    }

    static eng::Image decodeFile(const std::string& path) {
        eng::Image image;
        std::string error;
        const auto bytes = eng::FileUtils::readBytesAt(path);
        EXPECT_TRUE(bytes.has_value()) << path;
        if (bytes) {
            EXPECT_TRUE(eng::ImageCodec::decode(*bytes, path, image, error)) << error;
        }
        return image;
    }

    // The share of pixels of a window rectangle that differ from the title background, drawn
    // centred and stretched vertically by `stretch`.
    float offBackground(const eng::Image& picture, eng::Rect window, float stretch) const {
        int off = 0, all = 0;
        for (int y = int(window.minY()); y < int(window.maxY()); ++y) {
            // Maps the pixel centre back to the unstretched art around the middle row. With y =
            // 300 and a stretch of 1.3, (300.5 - 512) / 1.3 + 512 is about 349.3, which is row
            // 1023 - 349 = 674 counted from the top.
            const float sourceY = (float(y) + 0.5f - 512) / stretch + 512;
            const int sourceRow = std::clamp(1023 - int(sourceY), 0, 1023);
            for (int x = int(window.minX()); x < int(window.maxX()); ++x) {
                const std::uint8_t* got = &picture.rgba[((1023 - y) * 768 + x) * 4];
                const std::uint8_t* want = &background_.rgba[(sourceRow * 768 + x) * 4];
                int diff = 0;
                for (int k = 0; k < 3; ++k) {
                    diff = std::max(diff, std::abs(int(got[k]) - int(want[k])));
                }
                // The largest difference among red, green and blue decides; up to 24 still counts
                // as background, so slight filtering differences do not matter.
                off += diff > 24 ? 1 : 0;
                ++all;
            }
        }
        return float(off) / float(all);
    }

    std::unique_ptr<eng::HeadlessContext> context_;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::Image background_;
};

TEST_F(Main_ScreenShareTest, PictureShowsTheCharacterWithoutPanelOrPlayButton) {
    background_ = decodeFile(eng::FileUtils::instance().fullPath("Common_bg.png"));
    // offBackground indexes both images as 768 by 1024, so another size has to end the test before
    // any pixel is read.
    ASSERT_EQ(background_.width, 768);
    ASSERT_EQ(background_.height, 1024);

    openTitle();
    tapNode("Setting_1_1.png");
    wait(1.1);
    const eng::Rect playArea(379, 300, 200, 90);
    const eng::Rect panelArea(20, 935, 355, 70);
    const eng::Rect characterArea(80, 180, 200, 200); // her dress
    const eng::Rect titleArea(200, 800, 368, 100);
    // On screen the controls cover their places.
    const eng::Image shown = screenshot();
    EXPECT_GT(offBackground(shown, playArea, 1.0f), 0.5f);
    EXPECT_GT(offBackground(shown, panelArea, 1.0f), 0.3f);

    tapNode("Setting_5_1.png");
    const std::string path = writablePath() + "/Image_Save.png";
    const auto bytes = eng::FileUtils::readBytesAt(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(eng::ImageCodec::sniff(*bytes), eng::ImageFormat::Png);
    const eng::Image picture = decodeFile(path);
    ASSERT_EQ(picture.width, 768);
    ASSERT_EQ(picture.height, 1024);

    // The saved picture is compared with the background stretched by 1.3, while the live screen
    // above used 1.0.
    EXPECT_LT(offBackground(picture, playArea, 1.3f), 0.03f);
    EXPECT_LT(offBackground(picture, panelArea, 1.3f), 0.03f);
    EXPECT_GT(offBackground(picture, characterArea, 1.3f), 0.5f);
    EXPECT_GT(offBackground(picture, titleArea, 1.3f), 0.3f);

    // Everything is back on screen; the Java side is asked to share.
    json d = dump();
    EXPECT_EQ(logged("Image Captured Successfully"), 1);
    ASSERT_EQ(bridgeCount("SaveImageAndroidJNI"), 1);
    EXPECT_EQ(d["files"][0]["name"], "Image_Save.png");
    EXPECT_EQ(d["files"][0]["format"], "png");
    EXPECT_TRUE(nodeShowing("MS_1_0.png").value()["visible"].get<bool>());
    EXPECT_TRUE(nodeShowing("Setting_1_1.png").value()["visible"].get<bool>());
    EXPECT_FLOAT_EQ(nodeShowing("Common_bg.png").value()["scale"][1].get<float>(), 1.0f);
    EXPECT_FALSE(d["touch_enabled"].get<bool>());

    // Touch comes back after 2.0 s; the back key stays off.
    wait(2.0);
    d = dump();
    EXPECT_TRUE(d["touch_enabled"].get<bool>());
    EXPECT_FALSE(d["back_enabled"].get<bool>());
}

} // namespace
