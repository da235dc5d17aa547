#pragma once

#include "Manifest.h"

namespace assetgen {

// Splash, title and level-selection pictures, the shared buttons, the round-fade mask and
// the particle textures.
class CommonArt {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
