#pragma once

#include "core/Math.h"
#include "input/Touch.h"

#include <optional>
#include <vector>

namespace eng {
class Node;
} // namespace eng

// Where a touch lands in a screen's own space: every handler takes the first touch of the set
// only (multi-touch is never on), from the view into engine coordinates and then into the node.
class TouchPoint {
  public:
    // None for an empty set.
    static std::optional<eng::Vec2> inNode(const eng::Node& node,
                                           const std::vector<eng::Touch>& touches);
};
