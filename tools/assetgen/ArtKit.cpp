/*
 * Paints the reusable pieces of the placeholder art: backdrops, buttons, panels, plates and a few
 * shapes. Painters take their measurements from the size of the canvas they are given, so one
 * function serves pictures of different sizes. Most of them lay an outlined shape down first and
 * put highlights and text over it, so the order of the calls is the stacking order. The star and
 * heart functions draw nothing and return a Shape for the caller to fill, combine or cut.
 */
#include "ArtKit.h"

#include "Palette.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

using namespace palette;

void ArtKit::backdrop(Canvas& c, Color bottom, Color top, unsigned seed) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(Shape::rect(w / 2, h / 2, w, h), verticalGradient(bottom, top, 0, h));
    // The dots come from a small generator seeded here, so the same seed and size give the same
    // picture on each run. Unsigned arithmetic wraps around by definition, which the generator
    // relies on.
    std::uint32_t r = 2166136261u ^ seed;
    auto next = [&r] {
        r = r * 1664525u + 1013904223u;
        // Keeps the upper 24 bits and divides by 2 to the 24th, giving a value from 0 up to but
        // not including 1 that a float holds exactly.
        return static_cast<float>(r >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 18; ++i) {
        // Each dot takes four numbers in a fixed order: x, y, radius (12 to 52) and alpha (0.18 to
        // 0.30). Adding or moving a next() call changes all the dots that follow.
        const float x = next() * w, y = next() * h, rad = 12 + next() * 40;
        c.fill(Shape::circle(x, y, rad), white.withAlpha(0.18f + next() * 0.12f));
    }
}

void ArtKit::button(Canvas& c, LabelFont& font, Color fill, const std::string& text) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float r = std::min(w, h) * 0.28f;
    // Taking 4 off each side length leaves a 2 pixel margin, so the smoothed edge is not cut off
    // by the picture's border.
    c.fillOutlined(Shape::roundRect(w / 2, h / 2, w - 4, h - 4, r),
                   verticalGradient(fill.lighter(-0.08f), fill.lighter(0.35f), 0, h),
                   outlineOf(fill), 3);
    // A glossy strip in the upper part, as y grows upwards: for a height of 110 it is centred at
    // 79.2 and 24.2 high. It goes under the label, which is drawn last.
    c.fill(Shape::roundRect(w / 2, h * 0.72f, w - 18, h * 0.22f, r * 0.5f), white.withAlpha(0.25f));
    label(c, font, text, w / 2, h / 2, w - 14, h - 12, 40);
}

void ArtKit::roundButton(Canvas& c, LabelFont& font, Color fill, const std::string& text) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float r = std::min(w, h) * 0.5f - 2;
    // The light centre sits up and to the left of the middle. For an 80 x 80 picture the disc
    // radius is 38 and the gradient runs from (32, 48) over 45.6 pixels.
    c.fillOutlined(Shape::circle(w / 2, h / 2, r),
                   radialGradient(fill.lighter(0.35f), fill, w * 0.4f, h * 0.6f, r * 1.2f),
                   outlineOf(fill), 3);
    label(c, font, text, w / 2, h / 2, r * 1.6f, r * 1.2f, 22);
}

void ArtKit::arrowButton(Canvas& c, LabelFont& font, Color fill, Direction dir,
                         const std::string& text) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float r = std::min(w, h) * 0.5f - 2;
    c.fillOutlined(Shape::circle(w / 2, h / 2, r),
                   radialGradient(fill.lighter(0.35f), fill, w * 0.4f, h * 0.6f, r * 1.2f),
                   outlineOf(fill), 3);
    // With a label the arrow moves up to make room below it: for r = 38 the arrow's origin is at
    // 46.84 and the label's centre at 19.1 in an 80 pixel picture.
    const float cy = text.empty() ? h / 2 : h / 2 + r * 0.18f;
    const float s = r * 0.5f;
    // The arrow is described pointing right around (0, 0); the angle below turns it
    // counter-clockwise, so 90 points up.
    std::vector<Point> tri{{s, 0}, {-s * 0.7f, s * 0.85f}, {-s * 0.7f, -s * 0.85f}};
    float angle = 0;
    switch (dir) {
    case Direction::Right:
        angle = 0;
        break;
    case Direction::Up:
        angle = 90;
        break;
    case Direction::Left:
        angle = 180;
        break;
    case Direction::Down:
        angle = 270;
        break;
    }
    const float rad = angle * std::numbers::pi_v<float> / 180;
    for (Point& p : tri) {
        // Both new coordinates are worked out from the old p before the assignment, so no
        // temporary copy is needed.
        p = {w / 2 + p.x * std::cos(rad) - p.y * std::sin(rad),
             cy + p.x * std::sin(rad) + p.y * std::cos(rad)};
    }
    c.fillOutlined(Shape::polygon(tri, 2), white, outlineOf(fill), 2);
    if (!text.empty()) {
        label(c, font, text, w / 2, h / 2 - r * 0.55f, r * 1.4f, r * 0.42f, 14);
    }
}

void ArtKit::panel(Canvas& c, Color fill) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillOutlined(Shape::roundRect(w / 2, h / 2, w - 4, h - 4, std::min(w, h) * 0.12f),
                   verticalGradient(fill, fill.lighter(0.3f), 0, h), outlineOf(fill), 4);
    // The inner sheet lies 12 pixels in from each side, which leaves the outer colour showing as a
    // frame.
    c.fillOutlined(Shape::roundRect(w / 2, h / 2, w - 24, h - 24, std::min(w, h) * 0.09f),
                   fill.lighter(0.45f).withAlpha(0.6f), white.withAlpha(0.7f), 2);
}

void ArtKit::tag(Canvas& c, LabelFont& font, const std::string& text, float y) {
    const float w = static_cast<float>(c.width());
    // The plate is 22 high on pictures of about 74 pixels or more and shrinks with smaller ones: a
    // height of 60 gives 18.
    const float plateH = std::min(22.0f, c.height() * 0.3f);
    c.fillOutlined(Shape::roundRect(w / 2, y, w - 4, plateH, plateH / 2), white.withAlpha(0.85f),
                   ink.withAlpha(0.8f), 1.5f);
    // The two colours are the other way round from label(), as this text stands on a pale plate.
    font.draw(c, text, w / 2, y, w - 8, plateH - 2, ink, white, 16);
}

void ArtKit::label(Canvas& c, LabelFont& font, const std::string& text, float cx, float cy, float w,
                   float h, int maxSize) {
    font.draw(c, text, cx, cy, w, h, white, ink, maxSize);
}

void ArtKit::card(Canvas& c, LabelFont& font, Color fill, const std::string& text) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillOutlined(Shape::roundRect(w / 2, h / 2, w - 4, h - 4, 16),
                   verticalGradient(fill, fill.lighter(0.55f), 0, h), outlineOf(fill), 3);
    tag(c, font, text, 16);
}

void ArtKit::drawCentred(Canvas& c, int w, int h, const std::function<void(Canvas&)>& draw) {
    // The part starts out transparent and is copied without blending, so its whole w x h area
    // replaces what c held there, empty pixels included.
    Canvas part(w, h);
    draw(part);
    // Integer division: when the difference is odd the spare pixel ends up at the right or top. A
    // 21 pixel difference gives 10 on the left and 11 on the right.
    c.copyFrom(part, (c.width() - w) / 2, (c.height() - h) / 2);
}

Shape ArtKit::star(float cx, float cy, float outer, float inner) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up at 90; even ones lie on the outer
        // radius and odd ones on the inner.
        const float a = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Shape::polygon(pts, 1);
}

Shape ArtKit::heart(float cx, float cy, float size) {
    // Two overlapping circles make the lobes and a triangle the point. For size 300, r is 84 and
    // the heart reaches from cy - 150 to cy + 126, so it is not quite centred on cy.
    const float r = size * 0.28f;
    Shape lobes = Shape::circle(cx - r * 0.95f, cy + r * 0.5f, r)
                      .unite(Shape::circle(cx + r * 0.95f, cy + r * 0.5f, r));
    Shape tip = Shape::polygon(
        {{cx - r * 1.9f, cy + r * 0.25f}, {cx + r * 1.9f, cy + r * 0.25f}, {cx, cy - size * 0.5f}},
        0.5f);
    return lobes.unite(tip);
}

} // namespace assetgen
