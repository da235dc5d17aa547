#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace assetgen {

struct Point {
    float x = 0, y = 0;
};

// A filled region described by a signed distance (negative inside, in pixels) and the box
// outside of which it is surely empty. Coordinates have y growing upwards, as in the game.
class Shape {
  public:
    using Distance = std::function<float(float x, float y)>;

    Shape(Distance distance, float left, float bottom, float right, float top);

    float distance(float x, float y) const { return distance_(x, y); }
    float left() const { return left_; }
    float bottom() const { return bottom_; }
    float right() const { return right_; }
    float top() const { return top_; }

    static Shape ellipse(float cx, float cy, float rx, float ry);
    static Shape circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }
    static Shape roundRect(float cx, float cy, float w, float h, float radius);
    static Shape rect(float cx, float cy, float w, float h) { return roundRect(cx, cy, w, h, 0); }
    // A thick line with round ends.
    static Shape capsule(Point a, Point b, float radius);
    // A polygon (any winding), optionally with rounded corners.
    static Shape polygon(std::vector<Point> points, float rounding = 0);
    // A thick polyline with round joints.
    static Shape stroke(const std::vector<Point>& points, float radius);
    static Shape ring(float cx, float cy, float r, float thickness);

    Shape unite(const Shape& other) const;
    Shape subtract(const Shape& other) const;
    Shape intersect(const Shape& other) const;
    Shape rotated(float cx, float cy, float degreesCounterClockwise) const;
    Shape moved(float dx, float dy) const;

  private:
    Distance distance_;
    float left_, bottom_, right_, top_;
};

} // namespace assetgen
