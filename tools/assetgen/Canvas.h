#pragma once

#include "Color.h"
#include "Shape.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

// Colour as a function of the position, for gradients.
using Paint = std::function<Color(float x, float y)>;

Paint solid(Color c);
Paint verticalGradient(Color bottom, Color top, float y0, float y1);
Paint radialGradient(Color centre, Color edge, float cx, float cy, float radius);

// An RGBA picture drawn with anti-aliased shapes. Coordinates have y growing upwards and
// (0, 0) at the bottom-left corner, like the game's design space.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, Color color) { fill(shape, solid(color)); }
    // Fill with a band of `outline` colour `width` pixels wide along the inside of the edge.
    void fillOutlined(const Shape& shape, const Paint& paint, Color outline, float width);
    void fillOutlined(const Shape& shape, Color color, Color outline, float width) {
        fillOutlined(shape, solid(color), outline, width);
    }
    // Makes the shape transparent again.
    void erase(const Shape& shape);
    // A round spot whose alpha falls off smoothly from the centre to `radius`.
    void softDot(float cx, float cy, float radius, Color color);
    // Blends one pixel of coverage `alpha` (0..1) of colour `color` at the integer pixel.
    void blendPixel(int x, int yUp, Color color, float alpha);
    // Copies `source` unblended so that its bottom-left corner lands on (x, y).
    void copyFrom(const Canvas& source, int x, int yUp);

    // 8-bit straight RGBA, rows from the top, as image files store them.
    std::vector<std::uint8_t> toRgba8() const;

  private:
    template <typename Cover> void paintShape(const Shape& shape, Cover cover);

    int width_, height_;
    std::vector<float> premultiplied_; // rows from the top
};

} // namespace assetgen
