#pragma once

#include "Manifest.h"

namespace assetgen {

// The hair salon: the face layers, the strand pictures (one size for every style and
// frame), the tools, the colour bottles and the effect sprites.
class HairArt {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
