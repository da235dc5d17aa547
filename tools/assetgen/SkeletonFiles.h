#pragma once

#include "Manifest.h"

namespace assetgen {

// The title screen's skeletons: the character ("Idle") and two fish ("Idle", "animation"),
// each a JSON skeleton, a text atlas and one page picture.
class SkeletonFiles {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
