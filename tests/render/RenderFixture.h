#pragma once

// A headless GL context of the game's window size with an active renderer, and helpers to
// make pictures and read pixels at design points.

#include "core/Color.h"
#include "io/ImageCodec.h"
#include "io/Texture.h"
#include "render/HeadlessContext.h"
#include "render/Renderer.h"
#include "scene/Node.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng::test {

inline constexpr int kWidth = 768;
inline constexpr int kHeight = 1024;

// A picture of w x h whose texel (x, y), counted from its top-left, is `texel(x, y)`.
inline Ptr<Texture> picture(int w, int h, const std::function<Color4(int, int)>& texel) {
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color4 c = texel(x, y);
            std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return make<Texture>("picture", w, h, std::move(rgba));
}

inline Ptr<Texture> solid(int w, int h, Color4 c) {
    return picture(w, h, [c](int, int) { return c; });
}

// The texel of `image` (rows top to bottom) at the point (x, y) counted from the bottom-left.
inline Color4 at(const Image& image, int x, int y) {
    const std::uint8_t* p =
        &image
             .rgba[(std::size_t(image.height - 1 - y) * std::size_t(image.width) + std::size_t(x)) *
                   4];
    return Color4{p[0], p[1], p[2], p[3]};
}

// Within one step of rounding per channel.
inline ::testing::AssertionResult near(Color4 actual, Color4 expected, int tolerance = 1) {
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                      actual.a - expected.a};
    for (int v : d) {
        if (v > tolerance || v < -tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                   << ", " << int(actual.a) << "), expected (" << int(expected.r) << ", "
                   << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        context_ = HeadlessContext::create(kWidth, kHeight, error);
        if (!context_) {
            GTEST_SKIP() << "no EGL display: " << error;
        }
        renderer_ = std::make_unique<Renderer>();
        Renderer::setActive(renderer_.get());
    }
    void TearDown() override {
        Renderer::setActive(nullptr);
        renderer_.reset();
        context_.reset();
    }

    // Draws `root` as the whole frame and reads it back as the screen shows it (opaque).
    Image frame(const Node& root) {
        renderer_->renderFrame(&root, Size(kWidth, kHeight), kWidth, kHeight);
        Image image = context_->readPixels();
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 255;
        }
        return image;
    }

    std::unique_ptr<HeadlessContext> context_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace eng::test
