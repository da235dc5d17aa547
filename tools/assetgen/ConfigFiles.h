#pragma once

#include "Manifest.h"

#include <vector>

namespace assetgen {

// The four activity configurations, in the key layout their readers expect, with the
// positions of the art in Layout.h.
class ConfigFiles {
  public:
    static void add(Manifest& m);

    // Root positions of the hair salon strands, in design points (front: 146, back: 25).
    static std::vector<Point> frontStrandRoots();
    static std::vector<Point> backStrandRoots();
};

} // namespace assetgen
