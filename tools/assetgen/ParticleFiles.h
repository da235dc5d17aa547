#pragma once

#include "Manifest.h"

namespace assetgen {

// The particle-editor property lists of the bursts, sprays, steam and sparkles.
class ParticleFiles {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
