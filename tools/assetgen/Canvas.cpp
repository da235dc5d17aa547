/*
 * Rasterises shapes into a float picture and turns the result into bytes. Shapes give a signed
 * distance, negative inside; paintShape() walks the pixels near a shape and hands each covered one
 * to a callback, which blends or scales it. Colours arrive straight and are stored premultiplied,
 * so blending, erasing and copying work on stored values, and toRgba8() divides the alpha out
 * again. Callers count y upwards while rows are stored from the top, so each access flips the row.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

Paint verticalGradient(Color bottom, Color top, float y0, float y1) {
    return [=](float, float y) {
        // y0 and y1 must differ, as their difference is the divisor. Positions outside the range
        // take the nearer end colour.
        return Color::mix(bottom, top, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f));
    };
}

Paint radialGradient(Color centre, Color edge, float cx, float cy, float radius) {
    // The values are captured by copy, so the paint can outlive the call that made it. The radius
    // must not be zero.
    return [=](float x, float y) {
        return Color::mix(centre, edge,
                          std::clamp(std::hypot(x - cx, y - cy) / radius, 0.0f, 1.0f));
    };
}

// The cast comes first so that the whole product is computed as size_t. All zeros means a fully
// transparent picture.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      premultiplied_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::blendPixel(int x, int yUp, Color c, float alpha) {
    // Pixels outside the picture are ignored, so callers need not clip.
    if (x < 0 || yUp < 0 || x >= width_ || yUp >= height_ || alpha <= 0) {
        return;
    }
    // In a picture 100 high, yUp 0 is stored in row 99 and yUp 99 in row 0.
    float* p = &premultiplied_[(static_cast<size_t>(height_ - 1 - yUp) * width_ + x) * 4];
    const float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
    // Source-over blending on premultiplied values. White at alpha 0.5 on an empty pixel stores
    // 0.5 in all four channels; a second pass gives 0.5 + 0.5 * 0.5 = 0.75.
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

template <typename Cover> void Canvas::paintShape(const Shape& shape, Cover cover) {
    // The two extra pixels on each side leave room for the soft edge, and the limits are clipped
    // to the picture, so callbacks may index the buffer without a check, as erase() does.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left())) - 2);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.right())) + 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.bottom())) - 2);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.top())) + 2);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The distance is measured at the pixel's centre. From 0.5 outwards the coverage 0.5 -
            // d is zero, so such pixels are skipped.
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = shape.distance(px, py);
            if (d < 0.5f) {
                cover(x, y, px, py, d);
            }
        }
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    paintShape(shape, [&](int x, int y, float px, float py, float d) {
        blendPixel(x, y, paint(px, py), std::clamp(0.5f - d, 0.0f, 1.0f));
    });
}

void Canvas::fillOutlined(const Shape& shape, const Paint& paint, Color outline, float width) {
    paintShape(shape, [&](int x, int y, float px, float py, float d) {
        // Coverage of the same shape shrunk by width. With width 3 a pixel at d = -2 is pure
        // outline, one at d = -3 an even mix, and one at d = -4 pure body.
        const float inner = std::clamp(0.5f - (d + width), 0.0f, 1.0f);
        const Color body = paint(px, py);
        // Mix the straight colours, then cover by the outer edge.
        Color c = Color::mix(outline, body, inner);
        c.a = outline.a + (body.a - outline.a) * inner;
        blendPixel(x, y, c, std::clamp(0.5f - d, 0.0f, 1.0f));
    });
}

void Canvas::erase(const Shape& shape) {
    paintShape(shape, [&](int x, int y, float, float, float d) {
        const float keep = 1.0f - std::clamp(0.5f - d, 0.0f, 1.0f);
        float* p = &premultiplied_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
        for (int i = 0; i < 4; ++i) {
            // Alpha and premultiplied colour shrink by the same factor, so a half-erased pixel
            // keeps its hue.
            p[i] *= keep;
        }
    });
}

void Canvas::softDot(float cx, float cy, float radius, Color color) {
    const Shape disc = Shape::circle(cx, cy, radius);
    paintShape(disc, [&](int x, int y, float px, float py, float) {
        const float t = std::clamp(std::hypot(px - cx, py - cy) / radius, 0.0f, 1.0f);
        // Reaches zero at the rim with no visible edge: halfway out t is 0.5 and the factor is
        // 0.75 * 0.75 = 0.5625.
        const float falloff = (1 - t * t) * (1 - t * t);
        blendPixel(x, y, color, falloff);
    });
}

void Canvas::copyFrom(const Canvas& source, int x, int yUp) {
    for (int sy = 0; sy < source.height_; ++sy) {
        for (int sx = 0; sx < source.width_; ++sx) {
            const int dx = x + sx, dy = yUp + sy;
            // Parts of the source that fall outside this picture are dropped, so negative offsets
            // are allowed.
            if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) {
                continue;
            }
            const float* s =
                &source.premultiplied_
                     [(static_cast<size_t>(source.height_ - 1 - sy) * source.width_ + sx) * 4];
            float* d = &premultiplied_[(static_cast<size_t>(height_ - 1 - dy) * width_ + dx) * 4];
            std::copy(s, s + 4, d);
        }
    }
}

std::vector<std::uint8_t> Canvas::toRgba8() const {
    std::vector<std::uint8_t> out(premultiplied_.size());
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < premultiplied_.size(); i += 4) {
        const float a = premultiplied_[i + 3];
        if (a <= 0.0f) {
            // Fully transparent pixels keep black, so equal pictures give equal bytes.
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // Undoes the premultiplication: a stored 0.5 under alpha 0.5 is written as 255 with an
            // alpha byte of 128.
            out[i + c] = byte(premultiplied_[i + c] / a);
        }
        out[i + 3] = byte(a);
    }
    return out;
}

} // namespace assetgen
