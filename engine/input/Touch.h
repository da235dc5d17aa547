#pragma once

#include "core/Math.h"

namespace eng {

// One finger. Locations are engine coordinates (design points, origin bottom left); the view
// location is where the host saw it (pixels, origin top left).
class Touch {
  public:
    Touch() = default;
    Touch(int id, Vec2 location, Vec2 viewLocation)
        : id_(id), location_(location), previous_(location), start_(location), view_(viewLocation) {
    }

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    Vec2 locationInView() const { return view_; }

    // The finger moved: the current location becomes the previous one.
    void moveTo(Vec2 location, Vec2 viewLocation) {
        previous_ = location_;
        location_ = location;
        view_ = viewLocation;
    }

  private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
    Vec2 view_;
};

} // namespace eng
