/*
 * Small value types for 2-D geometry: points, sizes, rectangles and affine transforms. Vec2 and
 * Size make up a Rect, and Affine maps points directly and rectangles by way of their corners.
 * Transforms compose by multiplication with the outer one on the left, which is how a child's
 * local matrix is placed under its parent's.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }

    // Edges count as inside, so a touch on the border of a button hits it.
    constexpr bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& o) const {
        // True unless a gap separates the two on some axis. Shared edges count, as in contains():
        // spans 0..10 and 10..20 intersect.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    // The defaults form the identity, so a fresh Affine leaves points unchanged.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on screen (y up), as the game's rotations are written.
    static Affine rotation(float degreesClockwise) {
        // The matrix below turns counter-clockwise with y up, hence the minus sign. For 90
        // degrees, cs is about 0 and sn is -1, which takes (1, 0) to (0, -1).
        const float r = -degreesClockwise * static_cast<float>(M_PI) / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    // this applied after `inner`: (this * inner)(p) == this(inner(p)).
    constexpr Affine operator*(const Affine& m) const {
        // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), while the
        // reverse order gives (22, 2).
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine inverse() const {
        const float det = a * d - b * c;
        // A matrix that flattens the plane, such as a scale of 0, has no inverse. Identity is
        // returned to avoid dividing by zero, so callers cannot tell this case from a real
        // identity.
        if (det == 0) {
            return identity();
        }
        const float inv = 1.0f / det;
        // The last two terms undo the translation in the inverted axes. With a scale of 2 and tx =
        // 10, det is 4 and the new tx is -20 / 4 = -5, so 12 maps back to 6 - 5 = 1.
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // Axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& r) const {
        // All four corners are needed, as a rotation can make any of them the extreme one. A 2 by
        // 1 rectangle at the origin, turned 90 degrees clockwise, gives the box (0, -2, 1, 2).
        const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                           apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
        // Starts from a real corner; starting from 0 would stretch the box to the origin.
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace eng
