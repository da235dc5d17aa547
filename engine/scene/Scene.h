#pragma once

#include "scene/Node.h"

namespace eng {

// The root of what the director shows. Window-sized; its origin sits at its position and it
// scales and rotates about its anchor point (default the centre).
class Scene : public Node {
  public:
    static Ptr<Scene> create();

    NodeType type() const override { return NodeType::Scene; }

  protected:
    Scene();
};

} // namespace eng
