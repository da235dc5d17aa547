/*
 * Builds filled regions as distance functions, each paired with a bounding box worked out at the
 * same time. The basic shapes capture their numbers in a lambda; the combining and moving methods
 * copy whole shapes into a new one, so a result does not depend on its operands staying alive. A
 * distance query therefore runs through the entire nest of shapes it was built from. Whoever
 * changes a distance formula must change the box with it, or parts of the region may fall outside
 * the box.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// h is how far along the segment the nearest point lies, clamped to its ends. From (0,0) to
// (10,0), the point (13,4) gives h = 1 and distance 5. When both ends coincide h is 0, which
// avoids a division by zero and lets stroke turn a single point into a dot.
float segmentDistance(float px, float py, Point a, Point b) {
    const float bax = b.x - a.x, bay = b.y - a.y;
    const float pax = px - a.x, pay = py - a.y;
    const float len2 = bax * bax + bay * bay;
    const float h = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(pax - bax * h, pay - bay * h);
}

} // namespace

Shape::Shape(Distance distance, float left, float bottom, float right, float top)
    : distance_(std::move(distance)), left_(left), bottom_(bottom), right_(right), top_(top) {}

// An estimate that is exact on the outline, and everywhere for a circle, where it reduces to the
// distance from the centre minus r. Both radii must be non-zero.
Shape Shape::ellipse(float cx, float cy, float rx, float ry) {
    auto d = [=](float x, float y) {
        const float px = (x - cx) / rx, py = (y - cy) / ry;
        const float k0 = std::hypot(px, py);
        const float k1 = std::hypot(px / rx, py / ry);
        // At the exact centre the formula would divide zero by zero; the depth there is the
        // smaller radius.
        if (k1 == 0) {
            return -std::min(rx, ry);
        }
        return k0 * (k0 - 1.0f) / k1;
    };
    return Shape(d, cx - rx, cy - ry, cx + rx, cy + ry);
}

Shape Shape::roundRect(float cx, float cy, float w, float h, float radius) {
    const float hx = w * 0.5f, hy = h * 0.5f;
    // The radius is capped at half the shorter side, so a large value gives a pill shape.
    const float r = std::min({radius, hx, hy});
    auto d = [=](float x, float y) {
        // Measures from an inner box shrunk by r, then takes r off again, which rounds the
        // corners. For 100 x 60 with r 10, a point 55 right of the centre has qx 15 and qy -20, so
        // the result is 15 + 0 - 10 = 5.
        const float qx = std::abs(x - cx) - hx + r, qy = std::abs(y - cy) - hy + r;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    };
    return Shape(d, cx - hx, cy - hy, cx + hx, cy + hy);
}

Shape Shape::capsule(Point a, Point b, float radius) {
    auto d = [=](float x, float y) { return segmentDistance(x, y, a, b) - radius; };
    return Shape(d, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
                 std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius);
}

// Needs at least one point. The box is computed first because the points are then moved into the
// lambda.
Shape Shape::polygon(std::vector<Point> points, float rounding) {
    float l = points[0].x, r = l, b = points[0].y, t = b;
    for (const Point& p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        b = std::min(b, p.y);
        t = std::max(t, p.y);
    }
    auto d = [pts = std::move(points), rounding](float x, float y) {
        float best = 1e30f;
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            best = std::min(best, segmentDistance(x, y, pts[j], pts[i]));
            const Point& a = pts[i];
            const Point& c = pts[j];
            // Even-odd test: each edge crossed to the right of the point flips inside, so winding
            // does not matter. The first comparison also skips horizontal edges, which would
            // divide by zero.
            if ((a.y > y) != (c.y > y) && x < (c.x - a.x) * (y - a.y) / (c.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        // Rounding pushes the outline outwards, so the shape ends up larger than its points.
        return (inside ? -best : best) - rounding;
    };
    return Shape(d, l - rounding, b - rounding, r + rounding, t + rounding);
}

// Needs at least one point. Consecutive capsules share an end, and that makes the joints round.
Shape Shape::stroke(const std::vector<Point>& points, float radius) {
    Shape result = capsule(points[0], points.size() > 1 ? points[1] : points[0], radius);
    for (size_t i = 2; i < points.size(); ++i) {
        result = result.unite(capsule(points[i - 1], points[i], radius));
    }
    return result;
}

// r is the middle of the band: r 20 with thickness 6 covers 17 to 23.
Shape Shape::ring(float cx, float cy, float r, float thickness) {
    auto d = [=](float x, float y) {
        return std::abs(std::hypot(x - cx, y - cy) - r) - thickness * 0.5f;
    };
    const float o = r + thickness * 0.5f;
    return Shape(d, cx - o, cy - o, cx + o, cy + o);
}

Shape Shape::unite(const Shape& other) const {
    auto d = [a = *this, b = other](float x, float y) {
        return std::min(a.distance(x, y), b.distance(x, y));
    };
    return Shape(d, std::min(left_, other.left_), std::min(bottom_, other.bottom_),
                 std::max(right_, other.right_), std::max(top_, other.top_));
}

// Keeps its own box, since cutting away can't make the region larger.
Shape Shape::subtract(const Shape& other) const {
    auto d = [a = *this, b = other](float x, float y) {
        return std::max(a.distance(x, y), -b.distance(x, y));
    };
    return Shape(d, left_, bottom_, right_, top_);
}

// The box is the overlap of both; for boxes that lie apart, left can exceed right or bottom exceed
// top.
Shape Shape::intersect(const Shape& other) const {
    auto d = [a = *this, b = other](float x, float y) {
        return std::max(a.distance(x, y), b.distance(x, y));
    };
    return Shape(d, std::max(left_, other.left_), std::max(bottom_, other.bottom_),
                 std::min(right_, other.right_), std::min(top_, other.top_));
}

// Points are turned back for sampling while the box corners are turned forward, hence the opposite
// signs of s. The new box encloses the turned old one, so repeated turns can loosen it.
Shape Shape::rotated(float cx, float cy, float degreesCounterClockwise) const {
    const float rad = degreesCounterClockwise * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    auto d = [a = *this, cx, cy, c, s](float x, float y) {
        // Sample the unrotated shape at the point turned back.
        const float dx = x - cx, dy = y - cy;
        return a.distance(cx + dx * c + dy * s, cy - dx * s + dy * c);
    };
    // The box of the turned box.
    float l = 1e30f, r = -1e30f, b = 1e30f, t = -1e30f;
    for (float px : {left_, right_}) {
        for (float py : {bottom_, top_}) {
            const float dx = px - cx, dy = py - cy;
            const float x = cx + dx * c - dy * s, y = cy + dx * s + dy * c;
            l = std::min(l, x);
            r = std::max(r, x);
            b = std::min(b, y);
            t = std::max(t, y);
        }
    }
    return Shape(d, l, b, r, t);
}

Shape Shape::moved(float dx, float dy) const {
    auto d = [a = *this, dx, dy](float x, float y) { return a.distance(x - dx, y - dy); };
    return Shape(d, left_ + dx, bottom_ + dy, right_ + dx, top_ + dy);
}

} // namespace assetgen
