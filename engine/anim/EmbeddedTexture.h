#pragma once

#include "io/Texture.h"

#include <string>

namespace eng {

// A picture carried inside a data file as base64 text, optionally gzip- or zlib-compressed
// (as particle files embed theirs).
class EmbeddedTexture {
  public:
    // Inflated data larger than this is refused: a small file cannot claim huge memory.
    static constexpr std::size_t kMaxInflatedBytes = 64u << 20;

    // Null with `error` naming `name` and the fault when the text is not a picture.
    static Ptr<Texture> decode(const std::string& base64, const std::string& name,
                               std::string& error);
};

} // namespace eng
