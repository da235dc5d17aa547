#pragma once

#include "anim/Atlas.h"
#include "anim/SkeletonData.h"

#include <cstddef>
#include <string>

namespace eng {

struct SkeletonDataResult {
    Ptr<SkeletonData> data; // null on failure
    std::string error;
    bool ok() const { return bool(data); }
};

// Reads a JSON skeleton (bones, slots, skins with region attachments, animations with bone
// rotate / translate / scale and slot attachment / colour timelines) against its atlas.
// `scale` multiplies every length and position in the file.
//
// Failures, each also logged with the file name: a file that cannot be read gives "Error
// reading skeleton data file."; malformed JSON gives the JSON parser's own message; a name
// that points nowhere (bone, slot, atlas region), or a file beyond the bounds below, gives
// "FILE: " and the fault.
class SkeletonJson {
  public:
    // Bounds on what a file may hold. Nesting and the number of values, more than the bytes,
    // decide what the parsed tree costs (up to some forty times the text).
    static constexpr std::size_t kMaxBytes = 32u << 20;
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxValues = 1u << 20;

    static SkeletonDataResult load(const std::string& fileName, Ptr<Atlas> atlas, float scale);
    static SkeletonDataResult parse(const std::string& text, const std::string& fileName,
                                    Ptr<Atlas> atlas, float scale);
};

} // namespace eng
