#pragma once

#include "Manifest.h"

namespace assetgen {

// The makeup table: the character in layers, the category pictures for every item (item 0
// is the neutral look), the thumbnails and the two panels.
class MakeupArt {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
