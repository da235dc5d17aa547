#pragma once

namespace eng {

// How a key eases into the next one: straight, held until the next key, or a cubic bezier
// from (0, 0) to (1, 1) through two control points.
class Curve {
  public:
    static Curve linear() { return {}; }
    static Curve stepped();
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    // The eased share of the way to the next key for a share of the time (both 0..1).
    float apply(float percent) const;
    bool isStepped() const { return kind_ == Kind::Stepped; }

  private:
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind_ = Kind::Linear;
    float cx1_ = 0, cy1_ = 0, cx2_ = 1, cy2_ = 1;
};

} // namespace eng
