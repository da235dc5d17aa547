#pragma once

#include "Manifest.h"

namespace assetgen {

// The spa: the face with its dirt, pimples and stray brow hairs, the overlays the tools
// paint, the six tool pages and the small settings menu.
class SpaArt {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
