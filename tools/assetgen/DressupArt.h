#pragma once

#include "Manifest.h"

namespace assetgen {

// The dress-up wardrobe: the whole-figure character with the makeup layers she carries
// over, the clothing pictures for every item, the category buttons and the item column.
class DressupArt {
  public:
    static void add(Manifest& m);
};

} // namespace assetgen
