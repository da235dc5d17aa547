#pragma once

#include "Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Encodes a canvas as an 8-bit RGBA PNG with fixed settings and no time chunk, so the
// same picture always gives the same bytes.
class PngEncoder {
  public:
    // Throws std::runtime_error when libpng fails.
    static std::vector<std::uint8_t> encode(const Canvas& canvas);
};

} // namespace assetgen
