#pragma once

#include "core/Math.h"

namespace eng {
class Scene;
}

// Every scene hangs from the middle of its top edge, so a vertical scale below 1.0 shrinks it
// towards the top of the window and frees a band at the bottom for the banner. The position
// stays the scene's origin whatever the anchor.
class SceneAnchor {
  public:
    static constexpr eng::Vec2 kAnchor{0.5f, 1.0f};

    static void apply(eng::Scene& scene);
};
