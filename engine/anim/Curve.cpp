#include "anim/Curve.h"

#include <algorithm>

namespace eng {

namespace {

float cubic(float p1, float p2, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

} // namespace

Curve Curve::stepped() {
    Curve c;
    c.kind_ = Kind::Stepped;
    return c;
}

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
    Curve c;
    c.kind_ = Kind::Bezier;
    // The time axis must stay monotonic, or a time would map to two values.
    c.cx1_ = std::clamp(cx1, 0.0f, 1.0f);
    c.cy1_ = cy1;
    c.cx2_ = std::clamp(cx2, 0.0f, 1.0f);
    c.cy2_ = cy2;
    return c;
}

float Curve::apply(float percent) const {
    percent = std::clamp(percent, 0.0f, 1.0f);
    switch (kind_) {
    case Kind::Linear:
        return percent;
    case Kind::Stepped:
        return 0;
    case Kind::Bezier:
        break;
    }
    // Find the curve parameter whose time is `percent` by bisection: x(t) rises with t.
    float lo = 0, hi = 1, t = percent;
    for (int i = 0; i < 24; ++i) {
        t = (lo + hi) * 0.5f;
        if (cubic(cx1_, cx2_, t) < percent) {
            lo = t;
        } else {
            hi = t;
        }
    }
    return cubic(cy1_, cy2_, t);
}

} // namespace eng
